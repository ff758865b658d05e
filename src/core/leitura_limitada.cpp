#include "core/leitura_limitada.h"

#include <fstream>
#include <system_error>

namespace quorvant {

namespace fs = std::filesystem;

std::string TextoTamanho(std::uintmax_t bytes) {
  if (bytes < 10 * 1000) return std::to_string(bytes) + " bytes";
  if (bytes < 10 * 1000 * 1000) return std::to_string((bytes + 500) / 1000) + " kB";
  return std::to_string((bytes + 500000) / 1000000) + " MB";
}

ConteudoArquivo LeArquivoLimitado(const fs::path& arquivo, std::uintmax_t limite, std::string_view tipo) {
  ConteudoArquivo r;
  auto falha = [&](FalhaLeituraArquivo f, std::string mensagem) {
    r.falha = f;
    r.texto.clear();
    r.mensagem = std::move(mensagem);
    return r;
  };
  std::error_code ec;
  const fs::file_status st = fs::status(arquivo, ec);
  if (!fs::exists(st)) return falha(FalhaLeituraArquivo::Ausente, "Arquivo não encontrado: " + arquivo.string());
  if (fs::is_directory(st))
    return falha(FalhaLeituraArquivo::Pasta, arquivo.string() + " é uma pasta, não um arquivo.");
  const std::string grande = "O arquivo " + arquivo.string() + " é grande demais: " + std::string(tipo) +
                             " tem no máximo " + TextoTamanho(limite) + ".";
  if (fs::is_regular_file(st)) {
    const std::uintmax_t tamanho = fs::file_size(arquivo, ec);
    if (!ec && tamanho > limite) return falha(FalhaLeituraArquivo::GrandeDemais, grande);
  }
  // istream::read turns a failing read (EISDIR, EIO) into badbit rather than letting the
  // buffer's exception out, as istreambuf_iterator would.
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return falha(FalhaLeituraArquivo::ErroLeitura, "Não foi possível abrir o arquivo " + arquivo.string() + ".");
  constexpr std::size_t kBloco = 1 << 16;
  while (true) {
    const std::size_t antes = r.texto.size();
    const std::uintmax_t falta = limite + 1 - antes;
    const std::size_t bloco = falta < kBloco ? static_cast<std::size_t>(falta) : kBloco;
    r.texto.resize(antes + bloco);
    in.read(r.texto.data() + antes, static_cast<std::streamsize>(bloco));
    r.texto.resize(antes + static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return falha(FalhaLeituraArquivo::ErroLeitura, "Erro ao ler o arquivo " + arquivo.string() + ".");
    if (r.texto.size() > limite) return falha(FalhaLeituraArquivo::GrandeDemais, grande);
    if (!in) break;  // end of the file
  }
  return r;
}

}  // namespace quorvant
