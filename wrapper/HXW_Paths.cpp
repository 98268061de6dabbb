/*
 * Builds host file-path objects and turns them into POSIX path strings. HXW_GetPluginPath and
 * HXW_GetSharedDataFolder both get a host file path and pass it to HXW_FilePathToPOSIX. That
 * function copies the UTF-8 full path into the caller's buffer, then replaces it with the
 * NFC-composed form when the bytes are valid UTF-8.
 */
#include "wrapper/HXW_Paths.h"

#include <QString>
#include <cstring>

#include "AIFolders.h"
#include "SPErrors.h"
#include "SPPlugins.h"
#include "wrapper/HXW_ErrorCodes.h"
#include "wrapper/HXW_HostVersion.h"
#include "wrapper/HXW_Suites.h"

ASErr HXW_MakeFilePath(const ai::UnicodeString& path, ai::FilePath* filePath) {
    if (!filePath) return kErrParameter;
    if (!sAIFilePath) return kSPSuiteNotFoundError;
    // Host 24's file-path suite takes no flags.
    if (HXW_HostVersion() == 24) {
        // The suite global is read as the older suite type, whose NewFilePath has no flags
        // argument.
        return reinterpret_cast<const AIFilePathSuite1006*>(sAIFilePath)->NewFilePath(path, filePath);
    }
    return sAIFilePath->NewFilePath(path, filePath, 0);
}

ASErr HXW_FilePathToPOSIX(const ai::FilePath& filePath, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return kErrBufferTooSmall;
    const std::string path = filePath.GetFullPath().getInStdString(kAIUTF8CharacterEncoding);
    // The buffer must hold the path and its NUL: a 10-byte path needs a size of at least 11.
    if (path.size() + 1 > static_cast<size_t>(size)) {
        buffer[0] = '\0';
        return kErrBufferTooSmall;
    }
    // The raw copy comes first, so a path that is not UTF-8 still leaves its own bytes in the
    // buffer.
    std::memcpy(buffer, path.c_str(), path.size() + 1);

    const QString text = QString::fromUtf8(path.data(), static_cast<int>(path.size()));
    // Bytes that do not survive the round trip through QString unchanged are not valid UTF-8.
    if (text.toUtf8() != QByteArray(path.data(), static_cast<int>(path.size()))) {
        return 0;  // not UTF-8: kept as it is
    }
    const QByteArray composed = text.normalized(QString::NormalizationForm_C).toUtf8();
    // On this failure the buffer still holds the uncomposed path from the first copy.
    if (static_cast<size_t>(composed.size()) + 1 > static_cast<size_t>(size)) return kErrConversion;
    std::memcpy(buffer, composed.constData(), static_cast<size_t>(composed.size()) + 1);
    return 0;
}

ASErr HXW_GetPluginPath(SPPluginRef plugin, char* buffer, int32_t size) {
    if (!sSPPlugins || !sAIFilePath) return kSPSuiteNotFoundError;
    SPPlatformFileSpecification spec{};
    if (ASErr error = sSPPlugins->GetPluginFileSpecification(plugin, &spec)) return error;
    ai::FilePath path;
    if (ASErr error = sAIFilePath->SetFromSPFileSpec(spec, &path)) return error;
    return HXW_FilePathToPOSIX(path, buffer, size);
}

std::string HXW_GetSharedDataFolder() {
    if (!sAIFolders) return std::string();
    ai::FilePath folder;
    if (sAIFolders->FindFolder(kAISharedUserDataFolderType, false, &folder) != 0) return std::string();
    // A folder path longer than 4095 bytes makes the conversion fail, and the result is empty.
    char path[4096];
    if (HXW_FilePathToPOSIX(folder, path, sizeof(path)) != 0) return std::string();
    return std::string(path) + "/Morvane";
}
