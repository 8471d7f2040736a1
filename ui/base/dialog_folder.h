#pragma once

#include <QString>

// Where a file dialog starts: the folder of the last file saved or opened through any of the
// program's file dialogs, so that a student's data, pictures and setups land together. Kept for
// the run only, like everything else the program knows: nothing is written unless the user saves,
// and on a shared classroom computer the next student does not start in the last one's folder.
class DialogFolder {
 public:
  // The home folder until a file has been remembered. A folder that has gone since (a memory stick
  // taken out, a folder deleted) gives way to its nearest parent still there, or to the home folder
  // rather than the root.
  QString Start() const;
  void RememberFileOf(const QString& path);

 private:
  QString folder_;
};

// The one every file dialog of the program shares.
DialogFolder& SharedDialogFolder();
