/*
 * Builds the dark palette for the dialogs Qt draws from the skin colours. The Active and Inactive
 * groups get identical colours, so a dialog looks the same whether or not it has the focus. The
 * Disabled group takes only the overrides set after the loop and keeps QPalette's defaults for its
 * other roles.
 */
#include "controls/SkinPalette.h"

namespace tarnholt::skin {

QPalette dialogPalette() {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, kPanel);
        palette.setColor(group, QPalette::WindowText, kText);
        palette.setColor(group, QPalette::Base, kBody);
        palette.setColor(group, QPalette::AlternateBase, kHeader);
        palette.setColor(group, QPalette::Text, kText);
        palette.setColor(group, QPalette::PlaceholderText, kMuted);
        palette.setColor(group, QPalette::Button, kControl);
        palette.setColor(group, QPalette::ButtonText, kText);
        palette.setColor(group, QPalette::BrightText, kPaper);
        palette.setColor(group, QPalette::Highlight, kAccent);
        palette.setColor(group, QPalette::HighlightedText, kText);
        palette.setColor(group, QPalette::ToolTipBase, kHeader);
        palette.setColor(group, QPalette::ToolTipText, kText);
        palette.setColor(group, QPalette::Link, kAccent);
        palette.setColor(group, QPalette::Light, kLine);
        palette.setColor(group, QPalette::Midlight, kHeader);
        palette.setColor(group, QPalette::Mid, kLine);
        palette.setColor(group, QPalette::Dark, kCase);
        palette.setColor(group, QPalette::Shadow, kWindow);
    }
    // Disabled windows and input fields take the panel colour, so a disabled field does not look
    // like an editable Base.
    palette.setColor(QPalette::Disabled, QPalette::Window, kPanel);
    palette.setColor(QPalette::Disabled, QPalette::Base, kPanel);
    palette.setColor(QPalette::Disabled, QPalette::Button, kHeader);
    // Disabled window, field and button text all turn muted.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kMuted);
    // Selections in disabled views use the darker accent.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kAccentDark);
    return palette;
}

}  // namespace tarnholt::skin
