#include "setup_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "file_words.h"

namespace {

namespace fs = std::filesystem;

std::string FileName(const fs::path& path) {
  return path.filename().string();
}

// The folder a file goes into, "." for a bare name, as the desktop names it.
fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::string NotCreatedReason(const fs::path& path) {
  std::error_code error;
  const fs::path folder = FolderOf(path);
  if (!fs::exists(folder, error)) return FolderMissing(folder.string());
  if (!fs::is_directory(folder, error)) return NotAFolder(folder.string());
  if (fs::is_directory(path, error)) return kIsFolder;
  return NoWriteAccess(folder.string());
}

}  // namespace

std::optional<std::string> OpenSetupFile(LabSetup& setup, const std::string& pathText) {
  const fs::path path(pathText);
  std::error_code error;
  const std::string name = FileName(path);
  if (!fs::exists(path, error)) return NotOpenedWords(name, kFileNotFound);
  if (fs::is_directory(path, error)) return NotOpenedWords(name, kIsFolder);
  std::ifstream file(path, std::ios::binary);
  if (!file) return NotOpenedWords(name, kNoReadAccess);
  std::string text;
  text.resize(kLargestSetupFile + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kLargestSetupFile) return NotOpenedWords(name, kTooLargeForSetup);
  const auto read = ReadSetup(text, setup.Catalogue(), setup.Start());
  if (const auto* refusal = std::get_if<SetupRefusal>(&read)) {
    return NotOpenedWords(name, refusal->message);
  }
  setup.Apply(std::get<SetupState>(read));
  return std::nullopt;
}

std::optional<std::string> SaveSetupFile(const LabSetup& setup, const std::string& pathText) {
  const fs::path path(pathText);
  const std::string name = FileName(path);
  std::error_code error;
  if (fs::is_directory(path, error)) return NotWrittenWords(name, kIsFolder);
  // Named afresh each time, so two players saving the same file at once never share it.
  const fs::path temporary =
      FolderOf(path) / ("." + name + "." + std::to_string(std::random_device()()) + ".saving");
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  if (!file) return NotWrittenWords(name, NotCreatedReason(path));
  const std::string text = WriteSetup(setup.Capture(), setup.Catalogue());
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  if (!file) {
    fs::remove(temporary, error);
    return NotWrittenWords(name, kWriteError);
  }
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    return NotWrittenWords(name, kWriteError);
  }
  return std::nullopt;
}
