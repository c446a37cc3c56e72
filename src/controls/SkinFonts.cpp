#include "controls/SkinFonts.h"

#include <QFont>
#include <QStringList>

namespace tarnholt {

void registerSkinFonts() {
    const QStringList cjk = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")};
    for (const char* face : {"黑体", "宋体", "SimHei", "MS Shell Dlg"}) {
        QFont::insertSubstitutions(QString::fromUtf8(face), cjk);
    }
    // Metric-compatible with the dialogs' face; the CJK font covers the Chinese captions.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Zen Hei")});
}

}  // namespace tarnholt
