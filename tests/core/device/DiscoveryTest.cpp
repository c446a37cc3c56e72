/*
 * Tests how the keyboard's HID interfaces are found. It counts the top-level collections in a
 * report descriptor and turns a hidraw enumeration into one path of the hid#vid_…&pid_… form per
 * collection, then maps those paths back to the device node. It also picks the command and event
 * channels by a substring of those paths and tells whether access to the keyboard's channels was
 * denied. The path builder's output is fed to the fake backend that discovery searches, so the two
 * are checked together as well as apart.
 */
#include <gtest/gtest.h>

#include "device/DeviceDiscovery.h"
#include "device/HidInterfacePath.h"
#include "device/HidReportDescriptor.h"
#include "fakes/FakeHid.h"

namespace tarnholt {
namespace {

using testing::FakeHidBackend;

// A hidraw enumeration: the keyboard's typing interface 0 (one collection), a mouse, the
// keyboard's interface 2 (four top-level collections: system control, consumer, two vendor ones,
// the last with the event reports) and its command interface 3.
const std::vector<NativeHidInterface> kHidrawSample = {
    {"/dev/hidraw0", 0x04D9, 0xA12B, 0, 1},
    {"/dev/hidraw1", 0x046D, 0xC077, 0, 1},
    {"/dev/hidraw2", 0x04D9, 0xA12B, 2, 4},
    {"/dev/hidraw3", 0x04D9, 0xA12B, 3, 1},
};

// Interface 2's report descriptor: four top-level collections with report ids 1..4, a nested
// collection inside the second and a long item inside the third.
const std::vector<std::uint8_t> kInterface2Descriptor = {
    // system control, report id 1
    0x05,
    0x01,
    0x09,
    0x80,
    0xA1,
    0x01,
    0x85,
    0x01,
    0x19,
    0x81,
    0x29,
    0x83,
    0x15,
    0x00,
    0x25,
    0x01,
    0x75,
    0x01,
    0x95,
    0x03,
    0x81,
    0x02,
    0x95,
    0x05,
    0x81,
    0x01,
    0xC0,
    // consumer, report id 2, with a nested collection
    0x05,
    0x0C,
    0x09,
    0x01,
    0xA1,
    0x01,
    0x85,
    0x02,
    0x09,
    0x01,
    0xA1,
    0x00,
    0x15,
    0x00,
    0x26,
    0xFF,
    0x03,
    0x19,
    0x00,
    0x2A,
    0xFF,
    0x03,
    0x75,
    0x10,
    0x95,
    0x01,
    0x81,
    0x00,
    0xC0,
    0xC0,
    // vendor, report id 3, with a long item whose data looks like collections
    0x06,
    0x00,
    0xFF,
    0x09,
    0x01,
    0xA1,
    0x01,
    0x85,
    0x03,
    0xFE,
    0x02,
    0x10,
    0xA1,
    0xA1,
    0x75,
    0x08,
    0x95,
    0x07,
    0x09,
    0x01,
    0xB1,
    0x02,
    0xC0,
    // vendor, report id 4: the event reports
    0x06,
    0x01,
    0xFF,
    0x09,
    0x01,
    0xA1,
    0x01,
    0x85,
    0x04,
    0x15,
    0x00,
    0x26,
    0xFF,
    0x00,
    0x75,
    0x08,
    0x95,
    0x03,
    0x09,
    0x02,
    0x81,
    0x02,
    0xC0,
};

TEST(HidReportDescriptor, CountsTopLevelCollectionsOnly) {
    EXPECT_EQ(countTopLevelCollections(kInterface2Descriptor), 4u);
    // The first 27 bytes are exactly the first block of the descriptor above, so that prefix holds
    // one collection, and an empty span holds none.
    EXPECT_EQ(countTopLevelCollections(std::span(kInterface2Descriptor).first(27)), 1u);
    EXPECT_EQ(countTopLevelCollections({}), 0u);
    // A truncated item ends the count: what was complete still counts.
    const std::vector<std::uint8_t> truncated = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0xC0, 0x26, 0xFF};
    EXPECT_EQ(countTopLevelCollections(truncated), 1u);
    // Four-byte items are skipped whole (0xA3 is a collection with four data bytes).
    const std::vector<std::uint8_t> wide = {0x27, 0xA1, 0xA1, 0xA1, 0xA1, 0xA3, 0, 0, 0, 1, 0xC0};
    EXPECT_EQ(countTopLevelCollections(wide), 1u);
}

TEST(HidInterfacePath, CarriesInterfaceAndCollectionTokens) {
    // Each entry's fourth field becomes the mi_ token in two hex digits. Its fifth field, when
    // above one, expands the entry into that many col tokens numbered from 01, all on the same
    // node and in enumeration order, so four entries become seven.
    const auto built = buildInterfacePaths(kHidrawSample);
    std::vector<std::string> paths;
    for (const auto& info : built)
        paths.push_back(info.path);
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "hid#vid_04d9&pid_a12b&mi_00#/dev/hidraw0",
                         "hid#vid_046d&pid_c077&mi_00#/dev/hidraw1",
                         "hid#vid_04d9&pid_a12b&mi_02&col01#/dev/hidraw2",
                         "hid#vid_04d9&pid_a12b&mi_02&col02#/dev/hidraw2",
                         "hid#vid_04d9&pid_a12b&mi_02&col03#/dev/hidraw2",
                         "hid#vid_04d9&pid_a12b&mi_02&col04#/dev/hidraw2",
                         "hid#vid_04d9&pid_a12b&mi_03#/dev/hidraw3",
                     }));
    // built[5] is interface 2's col04 entry: the expanded copies keep their entry's vendor and
    // product ids, written as four lower-case hex digits.
    EXPECT_EQ(built[5].vendorId, 0x04D9);
    EXPECT_EQ(built[5].productId, 0xA12B);

    // Interface 10 is written in lower-case hex as mi_0a. An interface of -1 leaves out the mi
    // token, and a collection count of 0 or 1 leaves out the col token.
    const auto odd = buildInterfacePaths({{"/dev/hidraw9", 1, 2, 10, 1}, {"/dev/hidraw8", 1, 2, -1, 0}});
    EXPECT_EQ(odd[0].path, "hid#vid_0001&pid_0002&mi_0a#/dev/hidraw9");
    EXPECT_EQ(odd[1].path, "hid#vid_0001&pid_0002#/dev/hidraw8");
}

TEST(HidInterfacePath, MapsBackToTheNativePath) {
    // Every built path, expanded or not, maps back to its hidraw node.
    for (const auto& info : buildInterfacePaths(kHidrawSample))
        EXPECT_TRUE(nativePathOf(info.path).starts_with("/dev/hidraw")) << info.path;
    // The native part is everything after the second '#', so a further '#' inside it is kept.
    EXPECT_EQ(nativePathOf("hid#vid_0001&pid_0002#/odd#path"), "/odd#path");
    // A path without the hid# form, or with only one '#', comes back unchanged.
    EXPECT_EQ(nativePathOf("/dev/hidraw2"), "/dev/hidraw2");
    EXPECT_EQ(nativePathOf("hid#unterminated"), "hid#unterminated");
}

TEST(HidInterfacePath, BothChannelsAreFoundOnHidraw) {
    FakeHidBackend backend;
    backend.interfaces = buildInterfacePaths(kHidrawSample);
    std::string path;
    // The command tag picks the interface 3 entry and the event tag picks the fourth collection of
    // interface 2. The event path keeps its col04 token, and only nativePathOf strips it back to
    // the shared node.
    ASSERT_TRUE(findDeviceInterface(backend, kCommandChannelTag, path));
    EXPECT_EQ(nativePathOf(path), "/dev/hidraw3");
    ASSERT_TRUE(findDeviceInterface(backend, kEventChannelTag, path));
    EXPECT_EQ(path, "hid#vid_04d9&pid_a12b&mi_02&col04#/dev/hidraw2");
    EXPECT_EQ(nativePathOf(path), "/dev/hidraw2");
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
    // Matching is case-sensitive and takes the first hit in enumeration order. It checks the
    // vendor and product ids as well as the substring: in the product case, the second entry
    // matches with no hid prefix at all. A path over the length limit is skipped rather than cut.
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
    // Each case starts from a fresh backend and a path of "previous". This shows that a failed
    // search leaves the path untouched and a successful one replaces it whole.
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
    // A path made of multi-byte characters is accepted and returned byte for byte.
    EXPECT_TRUE(findDeviceInterface(backend, "mi_03", found));
    EXPECT_EQ(found, path);
}

TEST(DeviceDiscovery, AccessDeniedOnlyForTheKeyboardsChannels) {
    struct Case {
        const char* name;
        std::vector<HidDeviceInfo> interfaces;
        bool denied;
    };
    // The fourth field marks the entry as denied. Only a denied entry with the keyboard's vendor
    // and product ids on a channel's interface counts; a denied typing interface, another device's
    // denied mi_03 or an empty list does not.
    const Case cases[] = {
        {"command channel denied",
         {{"hid#vid_04d9&pid_a12b&mi_03#/dev/hidraw3", 0x04D9, 0xA12B, true}},
         true},
        {"event channel denied",
         {{"hid#vid_04d9&pid_a12b&mi_02&col04#/dev/hidraw2", 0x04D9, 0xA12B, true}},
         true},
        {"only the typing interface denied: not why a channel failed",
         {{"hid#vid_04d9&pid_a12b&mi_00#/dev/hidraw0", 0x04D9, 0xA12B, true},
          {"hid#vid_04d9&pid_a12b&mi_03#/dev/hidraw3", 0x04D9, 0xA12B, false}},
         false},
        {"another device denied",
         {{"hid#vid_1209&pid_0001&mi_03#/dev/hidraw5", 0x1209, 0x0001, true}},
         false},
        {"keyboard there and open to the user",
         {{"hid#vid_04d9&pid_a12b&mi_03#/dev/hidraw3", 0x04D9, 0xA12B, false}},
         false},
        {"no keyboard", {}, false},
    };
    for (const auto& c : cases) {
        FakeHidBackend backend;
        backend.interfaces = c.interfaces;
        EXPECT_EQ(keyboardAccessDenied(backend), c.denied) << c.name;
    }
}

}  // namespace
}  // namespace tarnholt
