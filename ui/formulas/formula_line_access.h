#pragma once

class FormulaLineView;

// A formula line as a screen reader knows it: the line named by its plain text, with a child
// for each quantity a person steps to, named by its name and value ("Uc1 = 10 мВ").
void InstallFormulaLineAccess();
// The keyboard focus went to the quantity `index` of the line, or back to the line (-1).
void AnnounceQuantityFocus(FormulaLineView& line, int index);
// The focused line's text changed with a run; the lines not focused change without a word, and
// the panel tells what the run changed.
void AnnounceLineText(FormulaLineView& line);
