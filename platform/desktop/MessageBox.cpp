#include "platform/desktop/MessageBox.h"

#include <dlfcn.h>

#include "platform/desktop/QtDesktop.h"

using MessageSink = std::function<void(const rtl::desktop::MessageBoxRecord&)>;

// The program's sink, under a name the host program exports; a library keeps
// its own copy of this code hidden and finds the program's by name.
extern "C" __attribute__((visibility("default"))) MessageSink* LqnMessageBoxSink() {
  static MessageSink sink;
  return &sink;
}

namespace rtl::desktop {

namespace {

// The program's copy of a shared object: the one its exported getter of
// that name gives, or this library's own when the program has none.
template <class T>
T* ProgramCopy(const char* getter, T* (*own)()) {
  using Get = T* (*)();
  const auto get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, getter));
  return get ? get() : own();
}

MessageSink& ProgramSink() {
  static MessageSink* const sink = ProgramCopy("LqnMessageBoxSink", LqnMessageBoxSink);
  return *sink;
}

// The boxes a person was shown while the program asks once
// (MessageService::AskOnce), with their answers; nothing while it does not.
// Kept as the sink is, so that every library's boxes count.
using AskedBoxes = std::optional<std::vector<rtl::desktop::MessageBoxRecord>>;

extern "C" __attribute__((visibility("default"))) AskedBoxes* LqnMessageBoxesAsked() {
  static AskedBoxes asked;
  return &asked;
}

AskedBoxes& ProgramAsked() {
  static AskedBoxes* const asked = ProgramCopy("LqnMessageBoxesAsked", LqnMessageBoxesAsked);
  return *asked;
}

// The box asked before like the one of kind, caption, text and buttons.
const rtl::desktop::MessageBoxRecord* AskedBefore(rtl::desktop::MsgKind kind, const std::string& caption,
                                                 const std::string& text, unsigned buttons) {
  const AskedBoxes& asked = ProgramAsked();
  if (!asked) return nullptr;
  for (const rtl::desktop::MessageBoxRecord& box : *asked)
    if (box.kind == kind && box.caption == caption && box.text == text && box.buttons == buttons) return &box;
  return nullptr;
}

}  // namespace

MessageService::AskOnce::AskOnce() { ProgramAsked().emplace(); }

MessageService::AskOnce::~AskOnce() { ProgramAsked().reset(); }

MessageService& MessageService::Instance() {
  static MessageService service;
  return service;
}

int MessageService::DefaultAnswer(unsigned buttons) {
  static constexpr std::pair<MsgButton, ModalResult> kOrder[] = {
      {mbOK, mrOk},       {mbYes, mrYes}, {mbRetry, mrRetry},   {mbIgnore, mrIgnore},
      {mbAbort, mrAbort}, {mbNo, mrNo},   {mbCancel, mrCancel},
  };
  for (auto [button, result] : kOrder)
    if (buttons & button) return result;
  return mrOk;
}

int MessageService::Show(MsgKind kind, const std::string& caption, const std::string& text, unsigned buttons) {
  int result = DefaultAnswer(buttons);
  bool answered = !answers_.empty();
  if (answered) {
    result = answers_.front();
    answers_.pop_front();
  } else if (const MessageBoxRecord* before = AskedBefore(kind, caption, text, buttons)) {
    result = before->result;
    answered = before->answered;
  } else if (std::optional<int> pressed = ShowQtMessageBox(kind, caption, text, buttons)) {
    result = *pressed;
    answered = true;
    if (AskedBoxes& asked = ProgramAsked()) asked->push_back({kind, caption, text, buttons, result, answered});
  }
  shown_.push_back({kind, caption, text, buttons, result, answered});
  if (const MessageSink& sink = ProgramSink()) sink(shown_.back());
  return result;
}

void MessageService::SetSink(std::function<void(const MessageBoxRecord&)> sink) { ProgramSink() = std::move(sink); }

void MessageService::Reset() {
  answers_.clear();
  shown_.clear();
}

int ShowMessageBox(MsgKind kind, const std::string& caption, const std::string& text, unsigned buttons) {
  return MessageService::Instance().Show(kind, caption, text, buttons);
}

std::optional<int> AskMessageBox(MsgKind kind, const std::string& caption, const std::string& text,
                                 unsigned buttons) {
  MessageService& service = MessageService::Instance();
  const int result = service.Show(kind, caption, text, buttons);
  if (!service.Shown().back().answered) return std::nullopt;
  return result;
}

}  // namespace rtl::desktop
