#pragma once
// Reading a whole file that comes from outside the program, bounded by the size a valid
// file of its kind can have: a folder, a device without end (/dev/zero) or a huge file
// gives a message instead of an exception or a process that grows without limit. A FIFO,
// a socket or a device is refused at once, without waiting for a writer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorvant {

enum class FalhaLeituraArquivo { Nenhuma, Ausente, Pasta, Especial, GrandeDemais, ErroLeitura };

struct ConteudoArquivo {
  FalhaLeituraArquivo falha = FalhaLeituraArquivo::Nenhuma;
  std::string texto;     // the whole file when falha is Nenhuma
  std::string mensagem;  // why it could not be read, naming the file and the rule
  explicit operator bool() const { return falha == FalhaLeituraArquivo::Nenhuma; }
};

// Reads `arquivo` whole when it holds at most `limite` bytes. `tipo` names what the
// file should be, for the message of a file too large ("um ano climático"). A folder,
// a missing file, a read error and more than `limite` bytes fail, each with its own
// message; nothing past limite + 1 bytes is read.
ConteudoArquivo LeArquivoLimitado(const std::filesystem::path& arquivo, std::uintmax_t limite, std::string_view tipo);

// The same reading and failures, with the bytes handed to `bloco` a piece at a time
// (at most 64 kB each) instead of kept: texto stays empty. For a pass over a large file
// that needs no copy of it.
ConteudoArquivo LeArquivoLimitadoEmBlocos(const std::filesystem::path& arquivo, std::uintmax_t limite,
                                          std::string_view tipo, const std::function<void(std::string_view)>& bloco);

// Checks that `arquivo` can be read as a regular file, opening it without blocking (a
// FIFO without a writer would block a plain open) and looking at what was opened.
// The failure's kind and message are those of LeArquivoLimitado; texto stays empty.
ConteudoArquivo VerificaArquivoComum(const std::filesystem::path& arquivo);

// A size in bytes as people read it: "512 bytes", "64 kB", "68 MB".
std::string TextoTamanho(std::uintmax_t bytes);

}  // namespace quorvant
