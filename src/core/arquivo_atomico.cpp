#include "core/arquivo_atomico.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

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

int FechaDescritor(int fd) {
  // A close interrupted by a signal has closed the descriptor on Linux: never retry it.
  return ::close(fd);
}

}  // namespace

std::string MensagemErroGravacao(const fs::path& destino, int erro) {
  if (erro == ENOSPC || erro == EDQUOT)
    return "O disco está cheio: não foi possível gravar o arquivo " + destino.string() +
           ". Libere espaço e tente de novo; o arquivo anterior foi mantido.";
  return "Erro ao gravar o arquivo " + destino.string();
}

BufferGravacao::BufferGravacao() : area_(std::size_t{1} << 16) { setp(area_.data(), area_.data() + area_.size()); }

BufferGravacao::~BufferGravacao() = default;

bool BufferGravacao::Grava(const char* dados, std::size_t n) {
  if (erro_ != 0) return false;
  if (fd_ < 0) {
    erro_ = EBADF;
    return false;
  }
  while (n > 0) {
    const ssize_t r = ::write(fd_, dados, n);
    if (r < 0) {
      if (errno == EINTR) continue;
      erro_ = errno;
      return false;
    }
    if (r == 0) {  // a write that takes nothing makes no progress: the disk is full
      erro_ = ENOSPC;
      return false;
    }
    gravados_ += static_cast<std::uintmax_t>(r);
    dados += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

bool BufferGravacao::Descarrega() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(area_.data(), area_.data() + area_.size());
  if (n == 0) return erro_ == 0;
  return Grava(area_.data(), n);
}

BufferGravacao::int_type BufferGravacao::overflow(int_type c) {
  if (!Descarrega()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  ++pedidos_;
  return c;
}

std::streamsize BufferGravacao::xsputn(const char* s, std::streamsize n) {
  if (n <= 0) return 0;
  if (erro_ != 0) return 0;
  const auto cabe = static_cast<std::streamsize>(epptr() - pptr());
  pedidos_ += static_cast<std::uintmax_t>(n);
  if (n <= cabe) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  if (!Descarrega() || !Grava(s, static_cast<std::size_t>(n))) return 0;
  return n;
}

int BufferGravacao::sync() { return Descarrega() ? 0 : -1; }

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
  const int fd = ::open(temporario_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    erroAbertura_ = errno == ENOSPC || errno == EDQUOT ? MensagemErroGravacao(destino_, errno)
                                                      : "Não foi possível criar o arquivo " + destino_.string();
    temporario_.clear();
    return;
  }
  buffer_.Associa(fd);
  // The replaced file keeps its permissions, and its owner when this process may give it.
  struct stat anterior {};
  if (::stat(alvo_.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) {
    if (anterior.st_uid != ::geteuid() || anterior.st_gid != ::getegid())
      (void)!::fchown(fd, anterior.st_uid, anterior.st_gid);  // not permitted: this process's owner
    (void)!::fchmod(fd, anterior.st_mode & 07777);
  }
}

ArquivoAtomico::~ArquivoAtomico() {
  if (!terminado_) Descarta();
}

void ArquivoAtomico::Descarta() {
  if (buffer_.fd() >= 0) {
    FechaDescritor(buffer_.fd());
    buffer_.Associa(-1);
  }
  if (!temporario_.empty()) {
    std::error_code ec;
    fs::remove(temporario_, ec);
  }
  terminado_ = true;
}

Status ArquivoAtomico::Confirma() {
  if (terminado_) return Falha("Arquivo já finalizado: " + destino_.string());
  const int fd = buffer_.fd();
  if (fd < 0) {
    Descarta();
    return Falha(erroAbertura_.empty() ? "Não foi possível criar o arquivo " + destino_.string() : erroAbertura_);
  }
  const bool descarregado = buffer_.Descarrega();
  // Every byte given must have been taken by the system, and the file must be as long.
  struct stat st {};
  const bool completo = descarregado && buffer_.erro() == 0 && buffer_.gravados() == buffer_.pedidos() &&
                        !fluxo_.bad() && ::fstat(fd, &st) == 0 &&
                        static_cast<std::uintmax_t>(st.st_size) == buffer_.gravados();
  if (!completo) {
    const int erro = buffer_.erro();
    Descarta();
    return Falha(MensagemErroGravacao(destino_, erro));
  }
  // The data must be on the disk before the rename makes it the file's content;
  // otherwise a power cut can leave an empty or truncated file under the old name.
  int r = 0;
  if (durabilidade_ == Durabilidade::NoDisco) {
    do {
      r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
  }
  const int erroSinc = r == 0 ? 0 : errno;
  buffer_.Associa(-1);
  const bool fechado = FechaDescritor(fd) == 0;
  if (r != 0 || !fechado) {
    Descarta();
    if (erroSinc == ENOSPC || erroSinc == EDQUOT) return Falha(MensagemErroGravacao(destino_, erroSinc));
    return Falha("Erro ao gravar o arquivo " + destino_.string() + " no disco.");
  }
  if (regra_) {
    if (auto s = regra_(temporario_); !s) {
      Descarta();
      return Falha("O arquivo " + destino_.string() + " não foi gravado, pois o programa não o leria de volta: " +
                   s.erro());
    }
  }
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
  if (durabilidade_ == Durabilidade::Intermediario) return Sucesso();
  // The rename itself is durable only once the folder is flushed.
  fs::path pasta = alvo_.parent_path();
  if (pasta.empty()) pasta = ".";
  if (!Sincroniza(pasta, true))
    return Falha("O arquivo " + destino_.string() + " foi gravado, mas a pasta não pôde ser gravada no disco.");
  return Sucesso();
}

Status EscreveArquivoAtomico(const fs::path& destino, std::string_view conteudo) {
  return EscreveArquivoAtomico(destino, conteudo, nullptr);
}

Status EscreveArquivoAtomico(const fs::path& destino, std::string_view conteudo,
                             std::function<Status(const fs::path&)> regra) {
  ArquivoAtomico arq(destino);
  if (regra) arq.ValidaAntesDeSubstituir(std::move(regra));
  if (!arq.aberto()) return arq.Confirma();
  arq.fluxo().write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  return arq.Confirma();
}

Status SaidaNaoEhEntrada(const fs::path& saida, const fs::path& entrada) {
  if (entrada.empty() || saida.empty() || !MesmoArquivo(saida, entrada)) return Sucesso();
  return Falha("O arquivo de saída " + saida.string() + " é o próprio arquivo de entrada (" + entrada.string() +
               "); escolha outro nome, para não perder os dados que estão sendo lidos.");
}

Status CopiaArquivoAtomico(const fs::path& origem, const fs::path& destino) {
  if (Status s = SaidaNaoEhEntrada(destino, origem); !s) return s;
  const std::string erroLeitura = "Não foi possível ler o arquivo " + origem.string();
  const int entrada = ::open(origem.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (entrada < 0) return Falha(erroLeitura);
  struct stat st {};
  if (::fstat(entrada, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(entrada);
    return Falha(S_ISDIR(st.st_mode) ? erroLeitura
                                     : "O arquivo " + origem.string() + " não é um arquivo comum e não será lido.");
  }
  ArquivoAtomico arq(destino);
  if (!arq.aberto()) {
    ::close(entrada);
    return arq.Confirma();
  }
  std::vector<char> bloco(std::size_t{1} << 16);
  std::uintmax_t lidos = 0;
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(entrada, bloco.data(), bloco.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    lidos += static_cast<std::uintmax_t>(n);
    arq.fluxo().write(bloco.data(), n);
    if (!arq.fluxo()) break;  // Confirma() says why
  }
  ::close(entrada);
  if (!ok) return Falha(erroLeitura);
  if (arq.fluxo() && lidos != static_cast<std::uintmax_t>(st.st_size))
    return Falha("O arquivo " + origem.string() + " mudou de tamanho durante a cópia; nada foi substituído.");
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
