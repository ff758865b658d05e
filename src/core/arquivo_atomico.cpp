#include "core/arquivo_atomico.h"

#include <atomic>
#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quorvant {

namespace fs = std::filesystem;

namespace {

fs::path NomeTemporario(const fs::path& destino) {
  static std::atomic<unsigned> contador{0};
  auto marca = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
  long pid = 0;
#else
  long pid = static_cast<long>(getpid());
#endif
  fs::path t = destino;
  t += ".tmp-" + std::to_string(pid) + "-" + std::to_string(marca % 1000000) + "-" + std::to_string(contador++);
  return t;
}

}  // namespace

ArquivoAtomico::ArquivoAtomico(fs::path destino) : destino_(std::move(destino)), temporario_(NomeTemporario(destino_)) {
  fluxo_.open(temporario_, std::ios::binary | std::ios::trunc);
}

ArquivoAtomico::~ArquivoAtomico() {
  if (!terminado_) Descarta();
}

void ArquivoAtomico::Descarta() {
  if (fluxo_.is_open()) fluxo_.close();
  std::error_code ec;
  fs::remove(temporario_, ec);
  terminado_ = true;
}

Status ArquivoAtomico::Confirma() {
  if (terminado_) return Falha("Arquivo já finalizado: " + destino_.string());
  if (!fluxo_.is_open()) {
    Descarta();
    return Falha("Não foi possível criar o arquivo " + destino_.string());
  }
  fluxo_.flush();
  bool ok = fluxo_.good();
  fluxo_.close();
  ok = ok && !fluxo_.fail();
  if (!ok) {
    Descarta();
    return Falha("Erro ao gravar o arquivo " + destino_.string());
  }
  std::error_code ec;
  fs::rename(temporario_, destino_, ec);
  if (ec) {
    Descarta();
    return Falha("Não foi possível substituir o arquivo " + destino_.string());
  }
  terminado_ = true;
  return Sucesso();
}

Status EscreveArquivoAtomico(const fs::path& destino, std::string_view conteudo) {
  ArquivoAtomico arq(destino);
  if (!arq.aberto()) return Falha("Não foi possível criar o arquivo " + destino.string());
  arq.fluxo().write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  return arq.Confirma();
}

Status CopiaArquivoAtomico(const fs::path& origem, const fs::path& destino) {
  std::ifstream in(origem, std::ios::binary);
  if (!in) return Falha("Não foi possível ler o arquivo " + origem.string());
  ArquivoAtomico arq(destino);
  if (!arq.aberto()) return Falha("Não foi possível criar o arquivo " + destino.string());
  if (in.peek() != std::char_traits<char>::eof()) arq.fluxo() << in.rdbuf();
  if (in.bad()) return Falha("Não foi possível ler o arquivo " + origem.string());
  return arq.Confirma();
}

}  // namespace quorvant
