#include "core/arquivo_atomico.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace quorvant {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarcaTemporario = ".tmp-";

long IdProcesso() {
#ifdef _WIN32
  return 0;
#else
  return static_cast<long>(getpid());
#endif
}

fs::path NomeTemporario(const fs::path& alvo) {
  static std::atomic<unsigned> contador{0};
  auto marca = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path t = alvo;
  t += std::string(kMarcaTemporario) + std::to_string(IdProcesso()) + "-" + std::to_string(marca % 1000000) + "-" +
       std::to_string(contador++);
  return t;
}

// The final target of a chain of symbolic links (the path itself when it is no link).
// A dangling link gives the path it points to, so the file is created there.
Resultado<fs::path> SegueLigacoes(fs::path p) {
  for (int saltos = 0; saltos < 40; ++saltos) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return Resultado<fs::path>::ok(p);
    fs::path destino = fs::read_symlink(p, ec);
    if (ec) return Resultado<fs::path>::falha("Não foi possível seguir a ligação " + p.string());
    p = destino.is_absolute() ? destino : p.parent_path() / destino;
  }
  return Resultado<fs::path>::falha("Ligações simbólicas demais a partir de " + p.string());
}

// Refuses a target that exists and is not a regular file: replacing a folder, a FIFO or
// a device node with a regular file would destroy what the user pointed at.
Status AlvoSubstituivel(const fs::path& destino, const fs::path& alvo) {
  std::error_code ec;
  const fs::file_status st = fs::status(alvo, ec);
  if (fs::exists(st) && !fs::is_regular_file(st))
    return Falha("O destino " + destino.string() + " não é um arquivo comum e não será substituído.");
  return Sucesso();
}

#ifndef _WIN32
// Flushes a file or a folder to the disk. POSIX asks for a descriptor; opening a file
// for writing without truncation does not change it.
bool Sincroniza(const fs::path& p, bool pasta) {
  const int fd = ::open(p.c_str(), (pasta ? O_RDONLY | O_DIRECTORY : O_WRONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  const bool ok = r == 0;
  return ::close(fd) == 0 && ok;
}

bool ProcessoVivo(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }
#endif

// Removes "<alvo>.tmp-<pid>-..." files whose process is gone.
void RemoveTemporariosAbandonados(const fs::path& alvo) {
#ifndef _WIN32
  const std::string prefixo = alvo.filename().string() + std::string(kMarcaTemporario);
  std::error_code ec;
  fs::directory_iterator it(alvo.parent_path().empty() ? fs::path(".") : alvo.parent_path(), ec);
  if (ec) return;
  for (const auto& e : it) {
    const std::string nome = e.path().filename().string();
    if (nome.size() <= prefixo.size() || nome.compare(0, prefixo.size(), prefixo) != 0) continue;
    const std::string resto = nome.substr(prefixo.size());
    const size_t traco = resto.find('-');
    if (traco == 0 || traco > 9 || traco == std::string::npos || resto.find_first_not_of("0123456789") != traco) continue;
    const long pid = std::stol(resto.substr(0, traco));
    if (pid == IdProcesso() || ProcessoVivo(pid)) continue;
    std::error_code ec2;
    if (fs::is_regular_file(fs::symlink_status(e.path(), ec2))) fs::remove(e.path(), ec2);
  }
#else
  (void)alvo;
#endif
}

}  // namespace

ArquivoAtomico::ArquivoAtomico(fs::path destino) : destino_(std::move(destino)) {
  auto alvo = SegueLigacoes(destino_);
  if (!alvo) {
    erroAbertura_ = alvo.erro();
    return;
  }
  alvo_ = *alvo;
  if (auto s = AlvoSubstituivel(destino_, alvo_); !s) {
    erroAbertura_ = s.erro();
    return;
  }
  RemoveTemporariosAbandonados(alvo_);
  temporario_ = NomeTemporario(alvo_);
  fluxo_.open(temporario_, std::ios::binary | std::ios::trunc);
  if (!fluxo_.is_open()) erroAbertura_ = "Não foi possível criar o arquivo " + destino_.string();
}

ArquivoAtomico::~ArquivoAtomico() {
  if (!terminado_) Descarta();
}

void ArquivoAtomico::Descarta() {
  if (fluxo_.is_open()) fluxo_.close();
  if (!temporario_.empty()) {
    std::error_code ec;
    fs::remove(temporario_, ec);
  }
  terminado_ = true;
}

Status ArquivoAtomico::Confirma() {
  if (terminado_) return Falha("Arquivo já finalizado: " + destino_.string());
  if (!fluxo_.is_open()) {
    Descarta();
    return Falha(erroAbertura_.empty() ? "Não foi possível criar o arquivo " + destino_.string() : erroAbertura_);
  }
  fluxo_.flush();
  bool ok = fluxo_.good();
  fluxo_.close();
  ok = ok && !fluxo_.fail();
  if (!ok) {
    Descarta();
    return Falha("Erro ao gravar o arquivo " + destino_.string());
  }
#ifndef _WIN32
  // The data must be on the disk before the rename makes it the file's content;
  // otherwise a power cut can leave an empty or truncated file under the old name.
  if (!Sincroniza(temporario_, false)) {
    Descarta();
    return Falha("Erro ao gravar o arquivo " + destino_.string() + " no disco.");
  }
#endif
  // The target may have been replaced by something else since the file was opened.
  if (auto s = AlvoSubstituivel(destino_, alvo_); !s) {
    Descarta();
    return s;
  }
  std::error_code ec;
  fs::rename(temporario_, alvo_, ec);
  if (ec) {
    Descarta();
    return Falha("Não foi possível substituir o arquivo " + destino_.string());
  }
  terminado_ = true;
#ifndef _WIN32
  // The rename itself is durable only once the folder is flushed.
  fs::path pasta = alvo_.parent_path();
  if (pasta.empty()) pasta = ".";
  if (!Sincroniza(pasta, true))
    return Falha("O arquivo " + destino_.string() + " foi gravado, mas a pasta não pôde ser gravada no disco.");
#endif
  return Sucesso();
}

Status EscreveArquivoAtomico(const fs::path& destino, std::string_view conteudo) {
  ArquivoAtomico arq(destino);
  if (!arq.aberto()) return arq.Confirma();
  arq.fluxo().write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  return arq.Confirma();
}

Status CopiaArquivoAtomico(const fs::path& origem, const fs::path& destino) {
  std::ifstream in(origem, std::ios::binary);
  std::error_code ec;
  if (!in || fs::is_directory(origem, ec)) return Falha("Não foi possível ler o arquivo " + origem.string());
  ArquivoAtomico arq(destino);
  if (!arq.aberto()) return arq.Confirma();
  if (in.peek() != std::char_traits<char>::eof()) arq.fluxo() << in.rdbuf();
  if (in.bad()) return Falha("Não foi possível ler o arquivo " + origem.string());
  return arq.Confirma();
}

Status VerificaDestino(const fs::path& destino) {
  auto alvo = SegueLigacoes(destino);
  if (!alvo) return Falha(alvo.erro());
  if (auto s = AlvoSubstituivel(destino, *alvo); !s) return s;
  std::error_code ec;
  fs::path pasta = alvo->parent_path();
  if (pasta.empty()) pasta = ".";
  if (!fs::is_directory(pasta, ec)) return Falha("A pasta de " + destino.string() + " não existe.");
  return Sucesso();
}

bool MesmoArquivo(const fs::path& a, const fs::path& b) {
  std::error_code ea, eb;
  if (fs::equivalent(a, b, ea)) return true;
  // A file not yet there: compare where each would be written.
  auto alvo = [](const fs::path& p) {
    auto seguido = SegueLigacoes(p);
    std::error_code ec;
    const fs::path absoluto = fs::absolute(seguido ? *seguido : p, ec);
    return fs::weakly_canonical(absoluto, ec).lexically_normal();
  };
  return alvo(a) == alvo(b);
}

}  // namespace quorvant
