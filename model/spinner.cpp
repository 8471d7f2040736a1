#include "spinner.h"

#include <utility>

#include "field.h"

Spinner::Spinner(std::string name, const SpinnerSettings& settings, Field* associate,
                 SpinnerRepeat repeat)
    : name_(std::move(name)), settings_(settings), repeat_(repeat), associate_(associate) {
  if (associate_) associate_->SetArrows([this](Arrow arrow) { Click(arrow); });
}

void Spinner::Click(Arrow arrow) {
  if (locked_) return;
  if (associate_ && associate_->Editable())
    settings_.position = AdoptedPosition(settings_, associate_->Text());
  const int from = settings_.position;
  const auto moved = SpinnerClick(settings_, arrow);
  if (!moved) return;
  settings_.position = *moved;
  if (associate_) associate_->SetText(PositionText(*moved));
  Stepped(from, arrow);
}

void Spinner::TakeBack(int from, Arrow arrow, std::optional<std::string> text) {
  const Arrow back = arrow == Arrow::Up ? Arrow::Down : Arrow::Up;
  if (!associate_) {
    Click(back);
    return;
  }
  const int to = settings_.position;
  settings_.position = from;
  associate_->SetText(text ? std::move(*text) : PositionText(from));
  Stepped(to, back);
}

void Spinner::Stepped(int from, Arrow arrow) {
  if (onClick_) onClick_(arrow);
  for (const auto& view : views_) view(from, arrow);
}

std::optional<int> ShownPosition(const Spinner& spinner) {
  const Field* field = spinner.SteppedField();
  if (field && field->Hidden()) return std::nullopt;
  return spinner.Position();
}
