/*
 * Maps the Windows faces the skins name to installed fonts through Qt's substitution table, and
 * sizes a font by its character cell height rather than its em.
 */
#include "controls/SkinFonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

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

QFont cellHeightFont(const QString& face, int cellHeight, QFont::Weight weight) {
    QFont reference(face);
    reference.setPixelSize(100);
    const int cell = QFontMetrics(reference).height();
    QFont sized(face);
    // A 100-pixel reference gives the cell ratio, rounded: with a 120-pixel cell, a height of 15
    // gives (1500 + 60) / 120 = 13; a zero cell uses the height itself, and the size never drops
    // below 1.
    sized.setPixelSize(std::max(1, cell > 0 ? (cellHeight * 100 + cell / 2) / cell : cellHeight));
    sized.setWeight(weight);
    return sized;
}

}  // namespace tarnholt
