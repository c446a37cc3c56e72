#include <gtest/gtest.h>

#include "device/DeviceDiscovery.h"
#include "device/HidInterfacePath.h"
#include "fakes/FakeHid.h"

namespace tarnholt {
namespace {

using testing::FakeHidBackend;

// A hidraw enumeration: the keyboard's interface 0 (one collection), its interface 3 (four
// collections, each reported with the same node), and a mouse.
const std::vector<NativeHidInterface> kHidrawSample = {
    {"/dev/hidraw0", 0x04D9, 0xA12B, 0, 0x0001, 0x0006}, {"/dev/hidraw1", 0x046D, 0xC077, 0, 0x0001, 0x0002},
    {"/dev/hidraw3", 0x04D9, 0xA12B, 3, 0xFF00, 0x0001}, {"/dev/hidraw3", 0x04D9, 0xA12B, 3, 0x000C, 0x0001},
    {"/dev/hidraw3", 0x04D9, 0xA12B, 3, 0x0001, 0x0080}, {"/dev/hidraw3", 0x04D9, 0xA12B, 3, 0xFF01, 0x0001},
};

TEST(HidInterfacePath, CarriesInterfaceAndCollectionTokens) {
    const auto built = buildInterfacePaths(kHidrawSample);
    ASSERT_EQ(built.size(), kHidrawSample.size());
    EXPECT_EQ(built[0].path, "hid#vid_04d9&pid_a12b&mi_00#/dev/hidraw0");
    EXPECT_EQ(built[1].path, "hid#vid_046d&pid_c077&mi_00#/dev/hidraw1");
    EXPECT_EQ(built[2].path, "hid#vid_04d9&pid_a12b&mi_03&col01#/dev/hidraw3");
    EXPECT_EQ(built[5].path, "hid#vid_04d9&pid_a12b&mi_03&col04#/dev/hidraw3");
    EXPECT_EQ(built[5].vendorId, 0x04D9);
    EXPECT_EQ(built[5].productId, 0xA12B);

    const auto odd =
        buildInterfacePaths({{"/dev/hidraw9", 1, 2, 10, 0, 0}, {"/dev/hidraw8", 1, 2, -1, 0, 0}});
    EXPECT_EQ(odd[0].path, "hid#vid_0001&pid_0002&mi_0a#/dev/hidraw9");
    EXPECT_EQ(odd[1].path, "hid#vid_0001&pid_0002#/dev/hidraw8");
}

TEST(HidInterfacePath, MapsBackToTheNativePath) {
    for (const auto& info : buildInterfacePaths(kHidrawSample))
        EXPECT_TRUE(nativePathOf(info.path).starts_with("/dev/hidraw")) << info.path;
    EXPECT_EQ(nativePathOf("hid#vid_0001&pid_0002#/odd#path"), "/odd#path");
    EXPECT_EQ(nativePathOf("/dev/hidraw2"), "/dev/hidraw2");
    EXPECT_EQ(nativePathOf("hid#unterminated"), "hid#unterminated");
}

TEST(HidInterfacePath, BothChannelsAreFoundOnHidraw) {
    FakeHidBackend backend;
    backend.interfaces = buildInterfacePaths(kHidrawSample);
    std::string path;
    ASSERT_TRUE(findDeviceInterface(backend, kCommandChannelTag, path));
    EXPECT_EQ(path, "hid#vid_04d9&pid_a12b&mi_03&col01#/dev/hidraw3");
    ASSERT_TRUE(findDeviceInterface(backend, kEventChannelTag, path));
    EXPECT_EQ(path, "hid#vid_04d9&pid_a12b&mi_03&col04#/dev/hidraw3");
}

TEST(DeviceDiscovery, SearchRules) {
    const std::string tooLong = "\\\\?\\hid#vid_04d9&pid_a12b&mi_03#" + std::string(230, 'x');
    const std::string longest = "\\\\?\\hid#vid_04d9&pid_a12b&mi_03#" + std::string(222, 'y');
    ASSERT_EQ(longest.size(), 254u);
    struct Case {
        const char* name;
        std::vector<HidDeviceInfo> interfaces;
        std::string substring;
        bool found;
        std::string path;  // devicePath afterwards; it starts as "previous"
    };
    const Case cases[] = {
        {"upper-case path does not match",
         {{"\\\\?\\HID#VID_04D9&PID_A12B&MI_03#7&1", 0x04D9, 0xA12B}},
         "mi_03",
         false,
         "previous"},
        {"first of two identical keyboards wins",
         {{"\\\\?\\hid#vid_04d9&pid_a12b&mi_03#7&aaa", 0x04D9, 0xA12B},
          {"\\\\?\\hid#vid_04d9&pid_a12b&mi_03#7&bbb", 0x04D9, 0xA12B}},
         "mi_03",
         true,
         "\\\\?\\hid#vid_04d9&pid_a12b&mi_03#7&aaa"},
        {"ol04 matches inside a longer token",
         {{"\\\\?\\hid#vid_04d9&pid_a12b&mi_03&col04#7&1", 0x04D9, 0xA12B}},
         "ol04",
         true,
         "\\\\?\\hid#vid_04d9&pid_a12b&mi_03&col04#7&1"},
        {"another product is skipped",
         {{"\\\\?\\hid#vid_04d9&pid_a12c&mi_03#1", 0x04D9, 0xA12C}, {"mi_03#2", 0x04D9, 0xA12B}},
         "mi_03",
         true,
         "mi_03#2"},
        {"an over-long path is skipped, not cut",
         {{tooLong, 0x04D9, 0xA12B}, {longest, 0x04D9, 0xA12B}},
         "mi_03",
         true,
         longest},
        {"only an over-long path: no match", {{tooLong, 0x04D9, 0xA12B}}, "mi_03", false, "previous"},
        {"nothing present keeps the previous path", {}, "mi_03", false, "previous"},
    };
    for (const auto& c : cases) {
        FakeHidBackend backend;
        backend.interfaces = c.interfaces;
        std::string path = "previous";
        EXPECT_EQ(findDeviceInterface(backend, c.substring, path), c.found) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
    }
}

TEST(DeviceDiscovery, LengthCountsUtf16Units) {
    // 127 two-byte characters are 254 bytes of UTF-8 but also 127 UTF-16 units: they fit.
    std::string path = "mi_03";
    for (int i = 0; i < 120; ++i)
        path += "\xC3\xA9";  // é
    FakeHidBackend backend;
    backend.interfaces = {{path, 0x04D9, 0xA12B}};
    std::string found;
    EXPECT_TRUE(findDeviceInterface(backend, "mi_03", found));
    EXPECT_EQ(found, path);
}

}  // namespace
}  // namespace tarnholt
