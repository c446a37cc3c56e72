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

constexpr Colour kCaptionColour = 0xFFFFFF;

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
    drawCaption(canvas, profile_captions::kTitle, kCaptionColour);
    canvas.drawImage(skinFolder / "button-close-normal.png", 247, 10);
    canvas.drawImage(skinFolder / "New.png", 13, 575);
    drawCaption(canvas, profile_captions::kNew, kCaptionColour);
    canvas.drawImage(skinFolder / "Delete.png", 183, 575);
    drawCaption(canvas, profile_captions::kDelete, kCaptionColour);
}

std::string unlistedProfilesNotice(const ProfileStore& store) {
    if (store.unlisted().empty()) return {};
    std::string text = profile_texts::kUnlistedProfiles.str();
    for (std::size_t i = 0; i < store.unlisted().size(); ++i)
        text += (i == 0 ? "" : profile_texts::kUnlistedSeparator.str()) + store.unlisted()[i];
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
