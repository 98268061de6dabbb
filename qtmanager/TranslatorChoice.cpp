/*
 * Maps a language to the resource path of one Qt translation catalogue; any language without a
 * case of its own gets an empty string.
 */
#include "qtmanager/TranslatorChoice.h"

namespace TQADMQtManager {

QString TranslatorCatalogue(QLocale::Language language, const QString& localeName) {
    const QString folder = QStringLiteral(":/Strings/translations/qmfiles/");
    switch (language) {
        case QLocale::Chinese:
            // Only the exact locale name zh_TW picks its own catalogue; every other Chinese locale
            // gets qt_zh_CN.qm.
            return folder + (localeName == QLatin1String("zh_TW") ? "qt_zh_TW.qm" : "qt_zh_CN.qm");
        case QLocale::French: return folder + "qt_fr.qm";
        case QLocale::German: return folder + "qtbase_de.qm";
        case QLocale::Italian: return folder + "qtbase_it.qm";
        case QLocale::Japanese: return folder + "qtbase_ja.qm";
        case QLocale::Korean: return folder + "qt_ko.qm";
        case QLocale::Portuguese: return folder + "qt_pt.qm";
        case QLocale::Russian: return folder + "qtbase_ru.qm";
        case QLocale::Spanish: return folder + "qt_es.qm";
        default: return QString();
    }
}

}  // namespace TQADMQtManager
