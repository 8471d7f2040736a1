#include "file_words.h"

namespace {

std::string Quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

}  // namespace

std::string NotOpenedWords(std::string_view fileName, std::string_view reason) {
  return "Файл " + Quoted(fileName) + " не открыт: " + std::string(reason) + ".";
}

std::string NotWrittenWords(std::string_view fileName, std::string_view reason) {
  return "Файл " + Quoted(fileName) + " не записан: " + std::string(reason) + ".";
}

std::string LessonLinkNotOpenedWords(std::string_view reason) {
  return "Урок из ссылки не открыт: " + std::string(reason) + ".";
}

std::string FolderMissing(std::string_view folder) {
  return "папка " + Quoted(folder) + " не существует";
}

std::string NotAFolder(std::string_view folder) {
  return Quoted(folder) + " — не папка";
}

std::string NoWriteAccess(std::string_view folder) {
  return "нет доступа на запись в папку " + Quoted(folder);
}
