#pragma once

#include <functional>
#include <string>

// A push button: its click runs the handler wired to it.
class Button {
 public:
  Button(std::string name, std::string caption)
      : name_(std::move(name)), caption_(std::move(caption)) {}

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  void Press() {
    if (onClick_) onClick_();
  }

 private:
  std::string name_;
  std::string caption_;
  std::function<void()> onClick_;
};
