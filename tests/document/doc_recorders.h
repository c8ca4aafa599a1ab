#pragma once

// Recorders for the document's services and a private settings folder, shared
// by the document and turn driver tests.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/services.h"
#include "document/settings_file.h"

struct ShownBox {
  std::string text;
  std::string caption;
  MessageOwner owner;
  friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

// Answers every box at once; whileOpen runs as if the box's modal loop were
// dispatching (a timer tick, say).
class BoxRecorder : public MessageBoxService {
 public:
  BoxRecorder() { setMessageBoxService(this); }
  ~BoxRecorder() override { setMessageBoxService(nullptr); }
  void show(const std::string& text, const std::string& caption, MessageOwner owner) override {
    shown.push_back({text, caption, owner});
    if (whileOpen) whileOpen();
  }
  std::vector<ShownBox> shown;
  std::function<void()> whileOpen;
};

class CursorRecorder : public CursorService {
 public:
  CursorRecorder() { setCursorService(this); }
  ~CursorRecorder() override { setCursorService(nullptr); }
  void setCursor(CursorShape shape) override { shapes.push_back(shape); }
  std::vector<CursorShape> shapes;
};

// Answers every question with `answer` (0: the first button, "Aufgeben").
class QuestionAnswerer : public QuestionService {
 public:
  QuestionAnswerer() { setQuestionService(this); }
  ~QuestionAnswerer() override { setQuestionService(nullptr); }
  int ask(const Question&) override { return answer; }
  int answer = 0;
};

class HintRecorder : public CView {
 public:
  void OnUpdate(CView* sender, long hint) override {
    senders.push_back(sender);
    hints.push_back(hint);
  }
  std::vector<CView*> senders;
  std::vector<long> hints;
};

// A fresh folder for kavanto.ini, so no test reads or writes the user's
// settings.
class SettingsFolder {
 public:
  SettingsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavanto-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    file = folder / "kavanto.ini";
    setSettingsLocation(file);
  }
  ~SettingsFolder() {
    setSettingsLocation({});
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder, ec);
  }
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

  std::filesystem::path folder;
  std::filesystem::path file;
};
