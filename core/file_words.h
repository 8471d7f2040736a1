#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Russian messages about files, one line each, naming the file and, for a folder that is missing
// or cannot be written, the folder: the desktop's message boxes, its scripted sessions and the
// players without windows say the same. Paths come as the system writes them.

// "Файл «x.oal» не открыт: " and the reason, with a full stop.
std::string NotOpenedWords(std::string_view fileName, std::string_view reason);
// "Файл «x.png» не записан: " and the reason, with a full stop.
std::string NotWrittenWords(std::string_view fileName, std::string_view reason);

inline constexpr const char* kFileNotFound = "файл не найден";
inline constexpr const char* kIsFolder = "это папка";
inline constexpr const char* kNoReadAccess = "нет доступа на чтение";
inline constexpr const char* kWriteError = "ошибка записи (нет места на диске?)";
inline constexpr const char* kTooLargeForSetup = "файл слишком велик для настройки";
std::string FolderMissing(std::string_view folder);
std::string NotAFolder(std::string_view folder);
// Also where the permissions allow it but the file system does not take new files.
std::string NoWriteAccess(std::string_view folder);

// The titles of the boxes that say so.
inline constexpr const char* kSetupNotOpenedTitle = "Настройка не открыта";
inline constexpr const char* kSetupNotSavedTitle = "Настройка не сохранена";
inline constexpr const char* kLessonLinkNotOpenedTitle = "Урок не открыт";
// "Урок из ссылки не открыт: " and the reason, with a full stop: a lesson carried in an address.
std::string LessonLinkNotOpenedWords(std::string_view reason);

// What a save or open dialog calls a setup file among the file types, and its name's extension
// without the dot.
inline constexpr const char* kSetupFileKind = "Настройка opamp-lab";
inline constexpr const char* kSetupSuffix = "oal";
// A lesson is a setup with tasks: its own kind in a save dialog, the setup's extension.
inline constexpr const char* kLessonFileKind = "Урок";
inline constexpr const char* kLessonSuffix = kSetupSuffix;

// A setup's field texts are at most 32767 characters of at most 4 bytes, written with escapes.
inline constexpr std::size_t kLargestSetupFile = 16 * 1024 * 1024;
