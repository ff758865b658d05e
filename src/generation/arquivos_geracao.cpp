/*
 * Creates the program's data folders and writes text files line by line through EscritorLinhas.
 * Lines are converted to Latin-1, ended with CRLF and buffered, and the buffer is written out
 * whenever it reaches its threshold. Confirma writes the remainder and then commits the underlying
 * file. For a .met destination, a check that loads all its years is registered as the validation
 * before replacement.
 */
#include "generation/arquivos_geracao.h"

#include <system_error>

#include "core/latin1.h"
#include "generation/leitor_ano_climatico.h"

namespace quorvant {

// For j = 3 this gives kPastaDadosClima + "/Mult3.MAI".
std::string ArquivoSuperficieExtra(int j) { return std::string(kPastaDadosClima) + "/Mult" + std::to_string(j) + ".MAI"; }

Status PreparaPastas(const PastaPrograma& pasta) {
  for (const char* relativo : {"dados", kPastaDadosClima}) {
    std::error_code ec;
    // The error_code overload does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(pasta.Caminho(relativo), ec);
    if (ec) return Falha("Não foi possível criar a pasta " + pasta.Caminho(relativo).string());
  }
  return Sucesso();
}

EscritorLinhas::EscritorLinhas(const std::filesystem::path& destino, std::size_t descarga)
    : arquivo_(destino), descarga_(descarga) {
  // The extra room lets the line that crosses the threshold usually be appended without a
  // reallocation.
  buffer_.reserve(descarga_ + 4096);
  std::string extensao = destino.extension().string();
  // Lowercasing the ASCII letters makes ".MET" trigger the check too.
  for (char& c : extensao) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (extensao == ".met") {
    arquivo_.ValidaAntesDeSubstituir([](const std::filesystem::path& novo) {
      const Status r = VerificaTodosOsAnos(novo);
      if (r) return Sucesso();
      // The loader names the temporary file; the caller names the destination.
      std::string detalhe = DetalheFalhaLeitura(r.erro());
      // Removes a leading "<temporary path>: " from the loader's message, so the caller can prefix
      // the destination's name instead.
      if (const size_t dois = detalhe.find(": "); dois != std::string::npos && detalhe.compare(0, dois, novo.string()) == 0)
        detalhe.erase(0, dois + 2);
      return Falha(detalhe.empty() ? r.erro() : detalhe);
    });
  }
}

EscritorLinhas::EscritorLinhas(const std::filesystem::path& destino, Durabilidade durabilidade)
    : EscritorLinhas(destino) {
  arquivo_.DefineDurabilidade(durabilidade);
}

void EscritorLinhas::Termina() {
  buffer_ += "\r\n";
  // The flush happens only after a line's CRLF, so each write hands the file whole lines.
  if (buffer_.size() >= descarga_) Descarrega();
}

void EscritorLinhas::LinhaTexto(std::string_view utf8) {
  buffer_ += ParaLatin1(utf8);
  Termina();
}

void EscritorLinhas::Descarrega() {
  if (arquivo_.aberto()) arquivo_.fluxo().write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

Status EscritorLinhas::Confirma() {
  // A file that could not be opened is reported only here, after its buffered lines have been
  // discarded.
  if (!arquivo_.aberto()) {
    arquivo_.Descarta();
    return Falha("Não foi possível criar o arquivo " + arquivo_.destino().string());
  }
  Descarrega();
  return arquivo_.Confirma();
}

}  // namespace quorvant
