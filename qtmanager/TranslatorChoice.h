// Which of Qt's own translation catalogues the library installs for the system's language.
#pragma once

#include <QLocale>
#include <QString>

namespace TQADMQtManager {

// The resource path of the catalogue for the language (and, for Chinese, the locale's name such as
// "zh_TW"); empty for a language without a catalogue.
QString TranslatorCatalogue(QLocale::Language language, const QString& localeName);

}  // namespace TQADMQtManager
