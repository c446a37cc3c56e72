/*
 * Builds the main window's accessible areas and moves keyboard focus among them. accessibleAreas
 * picks one of three shapes from the window state: the lines of an open effect or response list,
 * the three help rows, or the hot zones in kZoneOrder with sliders placed between them, followed
 * by one area per key rectangle. describeZone names the zones, and keyAreaName names the keys from
 * the key's enable bit, function record and marks in Settings. nextFocus, keepFocus and
 * keyInDirection work on that list or on keyRects, and activateArea replays a press and release
 * through ClickRouter at an area's centre.
 */
#include "mainwindow/AccessibleAreas.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "common/Utf16.h"
#include "keycodes/KeyCodeTable.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyEntry.h"
#include "keys/KeyFunctionKind.h"
#include "mainwindow/HotZones.h"
#include "mainwindow/KeyRects.h"
#include "mainwindow/MainWindowPainter.h"
#include "mainwindow/SettingsPanel.h"
#include "mainwindow/SkinSlider.h"
#include "settings/SettingDescriptors.h"
#include "settings/SettingTexts.h"

namespace tarnholt {

namespace {

using namespace area_text;

// Joins two texts with a single space, so "Macro" and "3" give "Macro 3".
std::string join(std::string_view a, std::string_view b) {
    return std::string(a) + " " + std::string(b);
}

// Drops trailing spaces only. Leading spaces are kept, and a name made only of spaces becomes
// empty.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The name and role of a hot zone, with its state.
void describeZone(AccessibleArea& area, const MainWindowState& state, const SettingsImage& image) {
    // expanded is the inverse of the section's collapsed flag in MainWindowState, so a folded
    // section reads as not expanded.
    auto header = [&](std::string_view name, bool collapsed) {
        area.role = AreaRole::SectionHeader;
        area.name = name;
        area.expanded = !collapsed;
    };
    // A radio's name is its group followed by its value, such as game mode plus "On". checked
    // tells which of the pair the image currently holds.
    auto radio = [&](std::string_view what, std::string_view value, bool checked) {
        area.role = AreaRole::RadioButton;
        area.name = join(what, value);
        area.checked = checked;
    };
    // A direction button is checked when the image's light direction equals the code passed for
    // it. The four codes below are distinct, so at most one direction reads as checked.
    auto direction = [&](std::string_view side, std::uint8_t value) {
        area.name = join(text(TextId::Direction), side);
        area.role = AreaRole::RadioButton;
        area.checked = image.lightDirection() == value;
    };
    // Zones not listed here keep the default Button role and an empty name.
    switch (area.key.id) {
        case kZoneHelp: area.name = kHelp; break;
        case kZoneMinimise: area.name = kMinimise; break;
        case kZoneClose: area.name = kClose; break;
        case kZoneLightingHeader: header(text(TextId::Lighting), state.lightingCollapsed); break;
        case kZoneEffectBar: {
            area.role = AreaRole::DropDown;
            area.name = text(TextId::Effect);
            // The label of each choice whose value matches the current effect is appended. With no
            // match, the name stays the bare word for effect.
            for (const SettingChoice& choice : kEffectSetting.choices) {
                if (image.lightEffect() == choice.value) area.name += std::string(kSeparator) + text(choice.label);
            }
            break;
        }
        case kZoneDirectionTop: direction(kUp, 3); break;
        case kZoneDirectionBottom: direction(kDown, 4); break;
        case kZoneDirectionRight: direction(kRight, 2); break;
        case kZoneDirectionLeft: direction(kLeft, 1); break;
        case kZoneMacroManager: area.name = text(TextId::MacroManager); break;
        case kZoneGameHeader: header(text(TextId::GameModeAndWinLock), state.gameCollapsed); break;
        case kZoneGameOn:
            radio(text(TextId::GameMode), text(TextId::On), image.gameMode() != 0);
            break;
        case kZoneGameOff:
            radio(text(TextId::GameMode), text(TextId::Off), image.gameMode() == 0);
            break;
        case kZoneWinLockOn: radio(kWinLock, text(TextId::On), image.winLock() != 0); break;
        case kZoneWinLockOff: radio(kWinLock, text(TextId::Off), image.winLock() == 0); break;
        case kZoneResponseHeader: header(text(TextId::KeyResponse), state.responseCollapsed); break;
        case kZoneResponseBar:
            area.role = AreaRole::DropDown;
            // The stored response value is shown doubled, in milliseconds: a stored 5 reads as the
            // response word, the separator, then "10 ms".
            area.name = std::string(text(TextId::KeyResponse)) + std::string(kSeparator) + std::to_string(2 * image.keyResponse()) + " ms";
            break;
        case kZoneReportHeader: header(text(TextId::ReportRate), state.reportCollapsed); break;
        case kZoneProfiles: area.name = kProfiles; break;
        case kZoneRestore: area.name = kRestore; break;
        case kZoneCancel: area.name = kCancel; break;
        case kZoneSave: area.name = kSave; break;
        default: break;
    }
}

// Copies the zone rectangle edge by edge and leaves the role and name to describeZone. enabled and
// shown keep their default of true.
AccessibleArea zoneArea(const HotZoneRect& zone, const MainWindowState& state, const SettingsImage& image) {
    AccessibleArea area;
    area.key = {AreaKind::Zone, zone.id};
    area.left = zone.rect.left;
    area.top = zone.rect.top;
    area.right = zone.rect.right;
    area.bottom = zone.rect.bottom;
    describeZone(area, state, image);
    return area;
}

// The rectangle covers the slider track with its edges included, hence the -1: a track starting at
// x 28 ends at 28 + kSliderTrackWidth - 1.
AccessibleArea sliderArea(int id, std::string_view name, int left, int top) {
    AccessibleArea area{{AreaKind::Slider, id}, AreaRole::Slider, std::string(name)};
    area.left = left;
    area.top = top;
    area.right = left + kSliderTrackWidth - 1;
    area.bottom = top + kSliderTrackHeight - 1;
    return area;
}

// The panel's sliders where the panel places them, shown when the panel shows them.
void addSliders(std::vector<AccessibleArea>& areas, const MainWindowState& state, const SettingsImage& image,
                int afterZone) {
    // Called after the left direction button with kZoneLightingHeader and after the report header
    // with kZoneReportHeader. Each group of sliders therefore lands in Tab order directly after
    // its section, and a folded section adds none.
    if (afterZone == kZoneLightingHeader && !state.lightingCollapsed) {
        // Top to bottom: brightness above speed.
        areas.push_back(sliderArea(kBrightnessSlider, text(TextId::Brightness), 28, 230));
        const std::uint8_t effect = image.lightEffect();
        // The speed slider is listed only for effect values other than 1 and below 50. Otherwise
        // only brightness appears.
        if (effect != 1 && effect < 50) areas.push_back(sliderArea(kSpeedSlider, text(TextId::Speed), 28, 278));
    }
    if (afterZone == kZoneReportHeader && !state.reportCollapsed) {
        // Its top comes from the panel layout for the present state, 23 pixels below the layout's
        // P, so it shifts when sections above fold.
        areas.push_back(sliderArea(kReportRateSlider, text(TextId::ReportRate), 28, layoutSettingsPanel(state).P + 23));
    }
}

// Tab order: a zone's place in this list (the panel top to bottom, the footer left to right).
constexpr int kZoneOrder[] = {kZoneHelp,         kZoneMinimise,      kZoneClose,          kZoneLightingHeader,
                              kZoneEffectBar,    kZoneDirectionTop,  kZoneDirectionBottom, kZoneDirectionRight,
                              kZoneDirectionLeft, kZoneMacroManager, kZoneGameHeader,     kZoneGameOn,
                              kZoneGameOff,      kZoneWinLockOn,     kZoneWinLockOff,     kZoneResponseHeader,
                              kZoneResponseBar,  kZoneReportHeader,  kZoneProfiles,       kZoneRestore,
                              kZoneCancel,       kZoneSave};

// Lays out count lines, each spanning left to left + 220 with edges included and kListLineHeight
// apart, keyed by index. Only the line whose index equals chosen is selected, so a chosen value
// outside 0..count-1 selects none.
template <typename LineText>
void listLines(std::vector<AccessibleArea>& areas, AreaKind kind, int left, int top, int count,
               LineText lineText, std::uint8_t chosen) {
    for (int i = 0; i < count; ++i) {
        AccessibleArea line{{kind, i}, AreaRole::ListLine, lineText(i)};
        line.left = left;
        line.right = left + 220;
        line.top = top + kListLineHeight * i;
        line.bottom = line.top + kListLineHeight - 1;
        line.selected = i == chosen;
        areas.push_back(line);
    }
}

}  // namespace

// The key's own name. The code table names the number pad's digits "7-num" but its other keys
// as their twins on the main block ("/", "Enter", "."): those get the prefix "Num ".
std::string keyOwnName(std::size_t key) {
    // The name comes from the code recorded for this key position, with trailing spaces removed.
    std::string name = trimmed(nameOf(recordKeyCodes[key]));
    constexpr int kNumberPadLeft = 469;  // picture x of the number pad's first column
    // The size check stops the bare text "-num" from counting as a digit: "7-num" qualifies,
    // "-num" does not.
    const bool digit = name.size() > 4 && name.ends_with("-num");
    // Only keys whose rectangle starts at or right of the number-pad column get the prefix. A name
    // already starting with "Num" is left as is, so it is never prefixed twice.
    if (keyRects[key].left >= kNumberPadLeft && !digit && !name.starts_with("Num")) name = "Num " + name;
    return name;
}

std::string keyAreaName(const Settings& settings, std::size_t key) {
    std::string name = keyOwnName(key) + std::string(kSeparator);
    // A disabled key reads as its name plus the disabled word, whatever function its record holds.
    if (!settings.image.keyEnabled(keySlot(key))) return name + std::string(kDisabled);
    const KeyFunctionRecord& record = settings.keyFunctionTable[key];
    const auto kind = static_cast<KeyFunctionKind>(record.kind());
    const auto data = record.data();
    switch (kind) {
        case KeyFunctionKind::SingleKey:
        case KeyFunctionKind::KeyCombination: {
            // A record with no keys, or a key without a mark, reads as the factory function.
            if (record.keyCount() == 0 || settings.keyMarks[key] == 0) return name + std::string(kFactory);
            // Names at most the first three codes, even when keyCount is larger.
            for (std::size_t i = 0; i < record.keyCount() && i < 3; ++i) {
                if (i > 0) name += " + ";
                name += trimmed(nameOf(data[i]));  // a code, not a place: the code table's name
            }
            return name;
        }
        case KeyFunctionKind::MacroKey:
            // The macro slot in data[2] is zero-based and shown one-based, so slot 0 reads as
            // "Macro 1".
            return name + join(kMacro, std::to_string(data[2] + 1));
        case KeyFunctionKind::CatalogueFunction:
            // The first four data bytes form the code whose label the function catalogue supplies.
            return name + labelOfCode({data[0], data[1], data[2], data[3]});
        case KeyFunctionKind::PlaySound:
            // The action path is stored as UTF-16 and converted to UTF-8 for the name.
            return name + join(kPlaySound, utf16ToUtf8(record.actionPath()));
        case KeyFunctionKind::LaunchProgram:
            return name + join(kLaunchProgram, utf16ToUtf8(record.actionPath()));
        case KeyFunctionKind::OpenFile:
            return name + join(kOpenFile, utf16ToUtf8(record.actionPath()));
        case KeyFunctionKind::OpenFolder:
            return name + join(kOpenFolder, utf16ToUtf8(record.actionPath()));
        default:
            // Any kind not handled above reads as the factory function.
            return name + std::string(kFactory);
    }
}

std::vector<AccessibleArea> accessibleAreas(const MainWindowState& state, const Settings& settings) {
    std::vector<AccessibleArea> areas;
    const SettingsImage& image = settings.image;
    // Open overlays return early with only their own areas, checked in this priority: effect list,
    // then response list, then help.
    if (state.effectListOpen) {
        // chosen becomes the index of the choice matching the current effect. With no match it
        // stays kNoLine.
        std::uint8_t chosen = kNoLine;
        for (std::size_t i = 0; i < kEffectSetting.choices.size(); ++i)
            if (image.lightEffect() == kEffectSetting.choices[i].value) chosen = static_cast<std::uint8_t>(i);
        listLines(areas, AreaKind::EffectLine, 28, kEffectListTop, kEffectLines,
                  [](int i) { return std::string(text(kEffectSetting.choices[static_cast<std::size_t>(i)].label)); },
                  chosen);
        return areas;
    }
    if (state.responseListOpen) {
        listLines(areas, AreaKind::ResponseLine, 27, layoutSettingsPanel(state).T, kResponseLines, responseListText,
                  static_cast<std::uint8_t>(image.keyResponse() - kKeyResponseSetting.min));
        return areas;
    }
    if (state.helpShown) {
        const std::string_view rows[] = {kWebSite, kDriverUpdate, kVersion};
        for (int i = 0; i < 3; ++i) {
            AccessibleArea row{{AreaKind::HelpRow, i}, AreaRole::Button, std::string(rows[i])};
            row.left = kHelpLeft;
            row.right = kHelpRight;
            row.top = kHelpTop + kHelpRowHeight * i;
            row.bottom = row.top + kHelpRowHeight - 1;
            // Only the first two help rows are enabled. The version row is read out but cannot
            // take focus or be activated.
            row.enabled = i < 2;
            areas.push_back(row);
        }
        return areas;
    }

    // Zones are emitted in kZoneOrder's order, not in the order activeHotZones returns them, so
    // the table alone fixes the Tab order.
    const std::vector<HotZoneRect> zones = activeHotZones(state);
    for (const int id : kZoneOrder) {
        for (const HotZoneRect& zone : zones) {
            if (zone.id != id) continue;
            // The Win Lock pair answers clicks in a folded section too, but is not on the picture then.
            if ((id == kZoneWinLockOn || id == kZoneWinLockOff) && state.gameCollapsed) continue;
            // The direction buttons are drawn for the wave effect only.
            if (id >= kZoneDirectionTop && id <= kZoneDirectionLeft && image.lightEffect() != 3) continue;
            areas.push_back(zoneArea(zone, state, image));
        }
        // Lighting sliders follow the left direction button's slot even when the direction buttons
        // themselves were skipped for a non-wave effect.
        if (id == kZoneDirectionLeft) addSliders(areas, state, image, kZoneLightingHeader);
        if (id == kZoneReportHeader) addSliders(areas, state, image, kZoneReportHeader);
    }
    // Every key rectangle gets an area. Empty rectangles are kept but marked not shown.
    for (std::size_t i = 0; i < keyRects.size(); ++i) {
        const HitRect& r = keyRects[i];
        AccessibleArea key{{AreaKind::Key, static_cast<int>(i)}, AreaRole::Key, keyAreaName(settings, i)};
        key.left = r.left + kKeyboardOriginX;
        key.top = r.top + kKeyboardOriginY;
        key.right = r.right + kKeyboardOriginX;
        key.bottom = r.bottom + kKeyboardOriginY;
        key.shown = !r.empty();
        // A key is enabled only if hit-testing its own centre returns it. A key whose centre
        // another key's rectangle wins is listed but cannot take focus or be clicked.
        key.enabled = key.shown && hitTestKey(key.centreX(), key.centreY()) == i;
        areas.push_back(key);
    }
    return areas;
}

// When from is absent or not found, the search starts one before the first area or one past the
// last. The first step then lands on index 0 going forward, or on count-1 going back.
std::optional<AreaKey> nextFocus(const std::vector<AccessibleArea>& areas, std::optional<AreaKey> from,
                                 bool forward) {
    const int count = static_cast<int>(areas.size());
    if (count == 0) return std::nullopt;
    int start = forward ? -1 : count;
    if (from) {
        // If the key occurs more than once, the last match is used.
        for (int i = 0; i < count; ++i)
            if (areas[static_cast<std::size_t>(i)].key == *from) start = i;
    }
    // Each area is tried at most once, and the starting area itself comes last, so a single
    // eligible area keeps the focus.
    for (int step = 1; step <= count; ++step) {
        // The double modulo keeps the index in 0..count-1 for negative sums. Going back from start
        // 0 gives ((-1 % n) + n) % n = n-1.
        const int i = ((start + (forward ? step : -step)) % count + count) % count;
        const AccessibleArea& area = areas[static_cast<std::size_t>(i)];
        if (area.shown && area.enabled) return area.key;
    }
    return std::nullopt;
}

std::optional<AreaKey> keepFocus(const std::vector<AccessibleArea>& areas, std::optional<AreaKey> focus) {
    auto present = [&](AreaKey key) { return std::ranges::find(areas, key, &AccessibleArea::key) != areas.end(); };
    if (focus && present(*focus)) return focus;
    // A list counts as open when the first area is a list line, because accessibleAreas returns
    // only list lines then.
    const bool inList = !areas.empty() && areas.front().role == AreaRole::ListLine;
    if (inList) {
        for (const AccessibleArea& area : areas)
            if (area.selected) return area.key;
        // With no selected line, focus goes to the first line.
        return areas.front().key;
    }
    if (focus) {
        const AreaKind kind = focus->kind;
        // A focus left on a list line or help row goes back to the zone that opened that list or
        // overlay, if that zone is present now. Zones, keys and sliders fall through to the first
        // focusable area.
        const AreaKey back = kind == AreaKind::EffectLine     ? AreaKey{AreaKind::Zone, kZoneEffectBar}
                             : kind == AreaKind::ResponseLine ? AreaKey{AreaKind::Zone, kZoneResponseBar}
                             : kind == AreaKind::HelpRow      ? AreaKey{AreaKind::Zone, kZoneHelp}
                                                              : AreaKey{};
        if (kind != AreaKind::Zone && kind != AreaKind::Key && kind != AreaKind::Slider && present(back)) return back;
    }
    // Otherwise focus goes to the first area that can take it, or to none.
    return nextFocus(areas, std::nullopt, true);
}

std::optional<std::uint8_t> keyInDirection(std::uint8_t key, int dx, int dy) {
    // A key index beyond the table, or an empty rectangle, has no neighbours.
    if (key >= keyRects.size() || keyRects[key].empty()) return std::nullopt;
    // Centres are kept doubled (left+right, top+bottom), so the comparisons stay in integers
    // without halving.
    auto centre2 = [](const HitRect& r) { return std::pair{r.left + r.right, r.top + r.bottom}; };
    const auto [x0, y0] = centre2(keyRects[key]);
    std::optional<std::uint8_t> best;
    long bestCost = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < keyRects.size(); ++i) {
        const HitRect& r = keyRects[i];
        if (i == key || r.empty()) continue;
        // A candidate must be selectable: hit-testing its own centre, in window coordinates, must
        // return that same key.
        if (hitTestKey((r.left + r.right) / 2 + kKeyboardOriginX, (r.top + r.bottom) / 2 + kKeyboardOriginY) != i)
            continue;
        const auto [x, y] = centre2(r);
        // along is the signed distance in the arrow's direction, and dx wins when both are
        // non-zero. Moving right from a doubled x of 100, a key at 140 gives 40, while one at 60
        // gives -40 and is skipped below.
        const long along = dx != 0 ? static_cast<long>(x - x0) * dx : static_cast<long>(y - y0) * dy;
        const long across = dx != 0 ? std::labs(y - y0) : std::labs(x - x0);
        if (along <= 0) continue;
        // Keys in the same row (or column) first: stepping across costs far more than along.
        const long cost = along + 8 * across;
        // Strict less-than keeps the lower index when two costs tie.
        if (cost < bestCost) {
            bestCost = cost;
            best = static_cast<std::uint8_t>(i);
        }
    }
    // None when no selectable key lies strictly in that direction.
    return best;
}

// Replays a click as a press then a release at the area's centre, so ClickRouter acts exactly as
// for the pointer. Disabled, hidden and slider areas do nothing.
void activateArea(const AccessibleArea& area, ClickRouter& router) {
    if (!area.enabled || !area.shown || area.role == AreaRole::Slider) return;
    router.press();
    router.release(area.centreX(), area.centreY());
}

}  // namespace tarnholt
