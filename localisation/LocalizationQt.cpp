/*
 * Copies a QString into a fixed buffer as UTF-8 through CopyLocalString.
 */
#include <QByteArray>
#include <QString>

#include "localisation/LocalizationClient.h"

char* CopyQStringToLocalString(char* destination, const QString& source, size_t size) {
    const QByteArray utf8 = source.toUtf8();
    return CopyLocalString(destination, utf8.constData(), size);
}
