#include "formatos/abre_ano.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "core/conversao.h"
#include "core/leitura_limitada.h"
#include "formatos/leitores_anos.h"
#include "formatos/leitura_texto.h"
#include "generation/leitor_ano_climatico.h"

namespace quorvant {

namespace {

namespace fs = std::filesystem;

// Enough of a file to recognise it: its first lines.
constexpr size_t kInicioReconhecimento = 64u << 10;

std::string Minusculas(std::string_view s) {
  std::string m(leitura::Apara(s));
  for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return m;
}

// The lower-case names of a line's CSV fields (nothing when the line does not split).
std::vector<std::string> Nomes(std::string_view linha) {
  std::vector<std::string> nomes;
  if (auto campos = leitura::CamposCsv(linha))
    for (const auto& c : *campos) nomes.push_back(Minusculas(c));
  return nomes;
}

bool Contem(const std::vector<std::string>& nomes, std::string_view nome) {
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

std::string NomeArquivo(const fs::path& arquivo) { return arquivo.filename().string(); }

size_t LimiteDoFormato(FormatoArquivoClima formato) {
  return formato == FormatoArquivoClima::CsvQuorvant ? kTamanhoMaximoCsvQuorvant : kTamanhoMaximoAnoMedido;
}

// The first kInicioReconhecimento bytes of a regular file (all of a smaller one).
Resultado<std::string> InicioDoArquivo(const fs::path& arquivo) {
  using R = Resultado<std::string>;
  std::error_code ec;
  const auto estado = fs::status(arquivo, ec);
  if (ec || !fs::exists(estado)) return R::falha("Arquivo não encontrado: " + arquivo.string());
  if (!fs::is_regular_file(estado)) return R::falha("Não é um arquivo comum: " + arquivo.string());
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return R::falha("Não foi possível abrir o arquivo " + arquivo.string());
  std::string inicio(kInicioReconhecimento, '\0');
  in.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
  inicio.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return R::ok(std::move(inicio));
}

}  // namespace

FormatoArquivoClima ReconheceFormato(std::string_view inicio) {
  leitura::LinhasTexto linhas(inicio);
  const auto l1 = linhas.Proxima();
  const auto l2 = linhas.Proxima();
  const auto l3 = linhas.Proxima();
  if (!l1) return FormatoArquivoClima::AnoClimatico;
  if (l1->substr(0, 9) == "LOCATION,") return FormatoArquivoClima::Epw;
  if (l1->substr(0, 7) == "inicio,") return FormatoArquivoClima::CsvQuorvant;
  if (l2 && l2->substr(0, 31) == "Date (MM/DD/YYYY),Time (HH:MM),") return FormatoArquivoClima::Tmy3;
  if (l1->substr(0, 9) == "Num_anos=") return FormatoArquivoClima::AnoClimatico;
  {
    // A station file of INMET: metadata lines, then its line of columns.
    leitura::LinhasTexto estacao(inicio);
    for (int i = 0; i < 12; ++i) {
      const auto l = estacao.Proxima();
      if (!l) break;
      const std::string m = Minusculas(l->substr(0, 40));
      if (m.rfind("data (yyyy-mm-dd);hora (utc)", 0) == 0 || m.rfind("data;hora utc", 0) == 0)
        return FormatoArquivoClima::Inmet;
    }
  }
  const auto meta = Nomes(*l1);
  if (l3 && Contem(meta, "latitude") && Contem(meta, "longitude")) {
    const auto colunas = Nomes(*l3);
    if (Contem(colunas, "year") && Contem(colunas, "month") && Contem(colunas, "day") && Contem(colunas, "hour"))
      return FormatoArquivoClima::SamCsv;
  }
  return FormatoArquivoClima::AnoClimatico;
}

namespace {

constexpr const char* kFormatosSuportados =
    "Abrem-se o ano climático deste programa (.met, .dat) e os anos medidos em EPW, SAM CSV, TMY3 e no CSV deste "
    "programa (reconhecidos pelo conteúdo).";

// Whether a file begins as the program's own writer begins it (the year count's key).
bool PareceAnoClimatico(const fs::path& arquivo) {
  const auto inicio = InicioDoArquivo(arquivo);
  return inicio && inicio->rfind("Num_anos=", 0) == 0;
}

}  // namespace

FormatoArquivoClima ReconheceFormatoDoArquivo(const fs::path& arquivo) {
  const auto inicio = InicioDoArquivo(arquivo);
  return inicio ? ReconheceFormato(*inicio) : FormatoArquivoClima::AnoClimatico;
}

Resultado<AnoMedido> LeAnoMedido(const fs::path& arquivo) {
  using R = Resultado<AnoMedido>;
  const auto inicio = InicioDoArquivo(arquivo);
  if (!inicio) return R::falha(inicio.erro());
  const FormatoArquivoClima formato = ReconheceFormato(*inicio);
  if (formato == FormatoArquivoClima::AnoClimatico)
    return R::falha("O arquivo " + NomeArquivo(arquivo) +
                    " não é um ano medido em EPW, SAM CSV, TMY3, CSV ou INMET: o conteúdo não corresponde a nenhum desses formatos.");
  const ConteudoArquivo lido = LeArquivoLimitado(arquivo, LimiteDoFormato(formato), "um ano medido");
  if (!lido) return R::falha(lido.mensagem);
  auto ano = [&] {
    switch (formato) {
      case FormatoArquivoClima::Epw: return LeEpw(lido.texto);
      case FormatoArquivoClima::SamCsv: return LeSamCsv(lido.texto);
      case FormatoArquivoClima::Tmy3: return LeTmy3(lido.texto);
      case FormatoArquivoClima::CsvQuorvant: return LeCsvQuorvant(lido.texto);
      case FormatoArquivoClima::Inmet: return LeInmet(lido.texto);
      case FormatoArquivoClima::AnoClimatico: break;
    }
    return R::falha("");  // refused above
  }();
  if (!ano)
    return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + " (" + NomeFormatoArquivo(formato) + "): " + ano.erro());
  if (ano->nome.empty()) ano->nome = arquivo.stem().string();
  // A downloaded file could otherwise send commands to the terminal that prints the name.
  if (TemCaractereDeControle(ano->nome))
    return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + " (" + NomeFormatoArquivo(formato) +
                    "): " + MensagemCaractereDeControle("o nome do local", ano->nome));
  return ano;
}

Resultado<AnoAberto> AbreAnoClimatico(const fs::path& arquivo, const OpcoesAbertura& opcoes) {
  using R = Resultado<AnoAberto>;
  if (ReconheceFormatoDoArquivo(arquivo) == FormatoArquivoClima::AnoClimatico) {
    auto leitura = ler_dados_veltar(arquivo);
    // A file that is not the program's own either (a TMY2, a spreadsheet) is named as
    // such, with the formats that open, rather than by the loader's first bad field.
    std::error_code ec;
    const bool cabe = std::filesystem::is_regular_file(arquivo, ec) &&
                      std::filesystem::file_size(arquivo, ec) <= kMaxBytesAnoClimatico && !ec;
    if (!leitura && cabe && !PareceAnoClimatico(arquivo))
      return R::falha("O arquivo " + NomeArquivo(arquivo) + " não está num formato suportado. " + kFormatosSuportados);
    if (!leitura) return R::falha(leitura.erro());
    AnoAberto aberto;
    aberto.dados = std::move(*leitura);
    aberto.arquivo = NomeArquivo(arquivo);
    return R::ok(std::move(aberto));
  }
  const auto medido = LeAnoMedido(arquivo);
  if (!medido) return R::falha(medido.erro());
  auto dados = AnoDoMedido(*medido, opcoes);
  if (!dados) return R::falha("Erro no arquivo " + NomeArquivo(arquivo) + ": " + dados.erro());
  AnoAberto aberto;
  aberto.dados = std::move(*dados);
  aberto.formato = medido->formato;
  aberto.pais = medido->pais;
  aberto.arquivo = NomeArquivo(arquivo);
  aberto.dados.cabecalho.origem.arquivo = aberto.arquivo;
  return R::ok(std::move(aberto));
}

}  // namespace quorvant
