// Runs a settings dialog of a plug-in through the host's dialog run on a data
// set of the sample project.
#pragma once

#include <QCheckBox>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <typeinfo>

#include "host/app/DialogRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiRig.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The script drives the dialog's window, which it must end; hostFolder is
// the host folder the run keeps.
inline host::DialogOutcome RunSampleDialog(const std::string& hostFolder, const char* plugin, const char* dialog,
                                           const char* dataSet, const host::DialogScript& script) {
  host::HostOptions options;
  options.plugin = plugin;
  options.dataSet = std::string(LQN_SAMPLES_DIR) + "/Data/K001/" + dataSet;
  options.hostFolder = hostFolder;
  options.dialog = dialog;
#if defined(__SANITIZE_ADDRESS__)
  // The plug-in's process-wide caches go with the library at its unload.
  __lsan::ScopedDisabler caches;
#endif
  return host::RunPluginDialog(options, script);
}

// Shows the seal tab of LQN2100's detail dialog and gives its seal column;
// nullptr when the dialog has none.
inline QWidget* ShownSealColumn(QWidget* window) {
  auto* tabs = window->findChild<QTabWidget*>("PageControl");
  QWidget* tab = window->findChild<QWidget*>("tbsInkan");
  if (!tabs || !tab) return nullptr;
  tabs->setCurrentWidget(tab);
  return window->findChild<QWidget*>("FrmSetInk");
}

// Turns on the electronic seals of a seal column, as a person does, and
// gives its leftmost picture, which opens the seal chooser; nullptr when it
// shows none.
inline QWidget* ElectronicSealPicture(QWidget* column) {
  for (QCheckBox* box : column->findChildren<QCheckBox*>())
    if (box->text() == QString::fromUtf8(Utf8(u8"電子印鑑を印刷する")) && !box->isChecked())
      rig::Click(box, QPoint(6, box->height() / 2));
  QWidget* picture = nullptr;
  for (QWidget* child : column->findChildren<QWidget*>())
    if (std::string(typeid(*child).name()).find("TImage") != std::string::npos && child->isVisible() &&
        (!picture || child->mapTo(column, QPoint()).x() < picture->mapTo(column, QPoint()).x()))
      picture = child;
  return picture;
}
