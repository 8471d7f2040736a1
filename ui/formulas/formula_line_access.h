#pragma once

// A formula line as a screen reader knows it: the line named by its plain text, with a child
// for each quantity a person steps to, named by its name and value ("Uc1 = 10 мВ").
void InstallFormulaLineAccess();
