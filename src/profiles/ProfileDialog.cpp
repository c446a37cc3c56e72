#include "profiles/ProfileDialog.h"

#include "common/HitRect.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt {

namespace {

struct Area {
    HitRect rect;
    ProfileAreaHit hit;
};

constexpr Area kAreas[] = {
    {248, 11, 262, 24, {ProfileAreaAction::Close, ProfileCommand::New}},
    {14, 576, 79, 624, {ProfileAreaAction::Run, ProfileCommand::New}},
    {184, 576, 249, 624, {ProfileAreaAction::Run, ProfileCommand::Delete}},
};

// The captions: white "Arial" of cell height 16 in a light weight.
constexpr Colour kCaptionColour = 0xFFFFFF;
constexpr int kCaptionHeight = 16;
constexpr std::string_view kCaptionFace = "Arial";

}  // namespace

ScreenPoint profileDialogPosition(ScreenPoint mainWindowTopLeft) {
    return {mainWindowTopLeft.x - 1, mainWindowTopLeft.y - 1};
}

ProfileAreaHit hitTestProfileArea(int x, int y) {
    if (const auto hit = firstHit(kAreas, x, y)) return kAreas[*hit].hit;
    return {};
}

std::vector<ProfileArea> profileDialogAreas() {
    std::vector<ProfileArea> areas;
    for (const Area& area : kAreas)
        areas.push_back({area.rect.left, area.rect.top, area.rect.right, area.rect.bottom, area.hit});
    return areas;
}

void paintProfileDialog(Canvas& canvas, const std::filesystem::path& skinFolder) {
    canvas.beginSurface(skinFolder / kProfileBackground);
    canvas.drawText("配置", 10, 10, kCaptionColour, kCaptionHeight, kCaptionFace);
    canvas.drawImage(skinFolder / "button-close-normal.png", 247, 10);
    canvas.drawImage(skinFolder / "New.png", 13, 575);
    canvas.drawText("新建", 30, 578, kCaptionColour, kCaptionHeight, kCaptionFace);
    canvas.drawImage(skinFolder / "Delete.png", 183, 575);
    canvas.drawText("删除", 200, 578, kCaptionColour, kCaptionHeight, kCaptionFace);
}

std::string unlistedProfilesNotice(const ProfileStore& store) {
    if (store.unlisted().empty()) return {};
    std::string text(profile_texts::kUnlistedProfiles);
    for (std::size_t i = 0; i < store.unlisted().size(); ++i)
        text += (i == 0 ? "" : std::string(profile_texts::kUnlistedSeparator)) + store.unlisted()[i];
    return text;
}

ProfileResult runProfileCommand(ProfileStore& store, ProfileCommand command, ConfigurationTransfer* transfer) {
    switch (command) {
        case ProfileCommand::New:
            return store.newProfile();
        case ProfileCommand::Copy:
            return store.copyProfile();
        case ProfileCommand::Save:
            return store.saveProfile();
        case ProfileCommand::Load:
            return store.loadProfile();
        case ProfileCommand::Delete:
            return store.deleteProfile();
        case ProfileCommand::Export:
            if (transfer) return transfer->exportConfiguration();
            break;
        case ProfileCommand::Import:
            if (transfer) return transfer->importConfiguration();
            break;
    }
    return {ProfileOutcome::Refused, {}, {}};
}

}  // namespace tarnholt
