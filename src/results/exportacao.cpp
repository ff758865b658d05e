/*
 * Writes the averaged hourly and daily tables as two comma-separated text files. Each file has
 * CRLF line ends and starts with a title, a location line and its column names, and the text is
 * converted to Latin-1 before writing. ExportaResultados checks both destinations first and builds
 * both texts from one CalculaTabelas call. It then writes both into atomic files and only
 * afterwards confirms them in order. The remaining functions build the default file name and the
 * success message.
 */
#include "results/exportacao.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/arquivo_atomico.h"
#include "core/latin1.h"
#include "results/formato_resultados.h"

namespace quorvant {

namespace {

// Three header lines, each ended by "\r\n" like the data rows.
void Cabecalho(std::string& s, const char* titulo, const CabecalhoAno& cabecalho, const char* colunas) {
  s += titulo;
  s += "\r\n";
  s += LinhaLocalizacao(cabecalho);
  s += "\r\n";
  s += colunas;
  s += "\r\n";
}

}  // namespace

std::string LinhaLocalizacao(const CabecalhoAno& c) {
  return "Cidade: " + c.nome + "; Azimute: " + TextoNumeroCabecalho(c.superficie.azimuteGraus) +
         "; Inclinação: " + TextoNumeroCabecalho(c.superficie.inclinacaoGraus) +
         "; Latitude: " + TextoNumeroCabecalho(c.latitudeGraus) + "; Longitude: " + TextoNumeroCabecalho(c.longitudeGraus);
}

// Only the file name part is examined, so a dot in a folder name does not count.
std::string NomeComExtensaoExportacao(const std::string& nome) {
  const std::string arquivo = std::filesystem::path(nome).filename().string();
  const size_t ponto = arquivo.rfind('.');
  // A leading dot (".dados") is not taken as an extension.
  if (ponto != std::string::npos && ponto > 0) {
    const std::string extensao = arquivo.substr(ponto + 1);
    // Example: "saida.csv" is kept as given; "saida.2015x" (five characters) and "saida." (empty)
    // get the export extension appended.
    const bool propria = !extensao.empty() && extensao.size() <= 4 &&
                         std::all_of(extensao.begin(), extensao.end(),
                                     [](unsigned char c) { return std::isalnum(c) != 0; });
    if (propria) return nome;
  }
  return nome + kExtensaoExportacao;
}

std::string TextoExportacaoHoraria(const TabelasResultados& tabelas, const CabecalhoAno& cabecalho) {
  std::string s;
  Cabecalho(s, kTituloExportacaoHoraria, cabecalho, kColunasExportacaoHoraria);
  for (const auto& linha : tabelas.horaria) {
    // Row: month, hour, then every value as a whole number.
    s += std::to_string(linha.mes) + "," + std::to_string(linha.hora);
    for (long long v : linha.valores) s += "," + std::to_string(v);
    s += "\r\n";
  }
  return s;
}

std::string TextoExportacaoDiaria(const TabelasResultados& tabelas, const CabecalhoAno& cabecalho) {
  std::string s;
  Cabecalho(s, kTituloExportacaoDiaria, cabecalho, kColunasExportacaoDiaria);
  for (const auto& linha : tabelas.diaria) {
    s += std::to_string(linha.mes);
    // Row: month, then every value with two decimals.
    for (double v : linha.valores) s += "," + DuasCasasArquivo(v);
    s += "\r\n";
  }
  return s;
}

Status ExportaResultados(const DadosAnoClimatico& dados, const std::filesystem::path& arquivoHoraria, const std::filesystem::path& arquivoDiaria,
                         const std::filesystem::path& origem) {
  // The pair is one result: both destinations are checked before either is written, so
  // a refusal of the second leaves the first as it was.
  if (MesmoArquivo(arquivoHoraria, arquivoDiaria))
    return Falha("Os dois arquivos de exportação são o mesmo arquivo (" + arquivoHoraria.string() +
                 "): escolha nomes diferentes para as médias horárias e as diárias.");
  // Each destination must differ from the source and pass VerificaDestino before anything is
  // written.
  for (const auto* destino : {&arquivoHoraria, &arquivoDiaria}) {
    if (Status s = SaidaNaoEhEntrada(*destino, origem); !s) return s;
    if (Status s = VerificaDestino(*destino); !s) return s;
  }
  // Both texts come from this one set of tables.
  const TabelasResultados tabelas = CalculaTabelas(dados);
  const std::string conteudo[2] = {ParaLatin1(TextoExportacaoHoraria(tabelas, dados.cabecalho)),
                                   ParaLatin1(TextoExportacaoDiaria(tabelas, dados.cabecalho))};
  // Both atomic files are opened before either is written.
  std::unique_ptr<ArquivoAtomico> arquivos[2] = {std::make_unique<ArquivoAtomico>(arquivoHoraria),
                                                 std::make_unique<ArquivoAtomico>(arquivoDiaria)};
  for (int i = 0; i < 2; ++i) {
    // When the file gave no error of its own, a generic message naming the destination is used.
    if (!arquivos[i]->aberto())
      return Falha(arquivos[i]->erroAbertura().empty() ? "Não foi possível criar o arquivo " + arquivos[i]->destino().string()
                                                       : arquivos[i]->erroAbertura());
    arquivos[i]->fluxo().write(conteudo[i].data(), static_cast<std::streamsize>(conteudo[i].size()));
    // Checked again after the write, so that a failed write stops the export before any
    // confirmation.
    if (!arquivos[i]->aberto()) return Falha("Não foi possível gravar o arquivo " + arquivos[i]->destino().string());
  }
  // Both are complete on the disk before the first rename; only a failure of the second
  // rename itself (the checked destination changed meanwhile) could part them.
  for (auto& arquivo : arquivos) {
    // Confirmed in order: a failure of the hourly file returns before the daily one is touched.
    if (Status s = arquivo->Confirma(); !s) return s;
  }
  return Sucesso();
}

std::string MensagemExportacao(const std::filesystem::path& pastaPadrao, const std::string& arquivoHoraria,
                               const std::string& arquivoDiaria) {
  std::string pasta = pastaPadrao.string();
  // A trailing slash is added when missing, so an empty path becomes "/".
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  return "Arquivos exportados com sucesso!\nForam criados dois arquivos na pasta " + pasta + "\n\nO arquivo " +
         arquivoHoraria + " possui dados da Irradiação Horária Média para o dia típico de cada mês\nO arquivo " +
         arquivoDiaria +
         " possui dados da Irradiação Diária Média Mensal para cada mês\n\nOs arquivos exportados estão em formato "
         "texto separados por vírgulas";
}

}  // namespace quorvant
