#pragma once
// Runs a piece of work off the GUI thread and hands its result back to a window in the
// GUI thread: the window stays responsive (busy feedback, no frozen event loop).
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

namespace quorvant::ui {

// Starts `trabalho` in a new thread owned by `dono`; once it ends, `fim` receives its
// result in the GUI thread (only while `dono` lives). The thread is returned so that the
// owner can wait for it before it goes away.
template <typename T>
QThread* ExecutaEmFundo(QObject* dono, std::function<T()> trabalho, std::function<void(T&&)> fim) {
  auto resultado = std::make_shared<std::optional<T>>();
  QThread* fio = QThread::create([trabalho = std::move(trabalho), resultado] { resultado->emplace(trabalho()); });
  fio->setParent(dono);
  QObject::connect(fio, &QThread::finished, dono, [fio, resultado, fim = std::move(fim)] {
    fio->wait();
    fio->deleteLater();
    if (*resultado) fim(std::move(**resultado));
  });
  fio->start();
  return fio;
}

}  // namespace quorvant::ui
