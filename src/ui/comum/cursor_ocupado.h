#pragma once
// The busy pointer for the lifetime of the object.
#include <QApplication>

namespace quorvant::ui {

class CursorOcupado {
 public:
  CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;
};

}  // namespace quorvant::ui
