/*
 * Reads a climate-year file into hourly series, or turns an already loaded year into the same
 * shape. LeRegistrosClima checks the file's presence and size. It then takes the site name and
 * latitude from the comma-separated header and requires both Latitude= and Longitude= to be finite
 * numbers within bounds. It skips the column line and checks each 16-field record against
 * kFaixasRegistro before keeping seven of its fields. It fails with a message at the first
 * problem, and accepts only a nonzero whole number of years. RegistrosDoAno copies a
 * DadosAnoClimatico's series and scales its temperature from tenths of a degree.
 */
#include "results/registros_clima.h"

#include <cmath>
#include <fstream>
#include <tuple>
#include <string_view>

#include "core/latin1.h"
#include "core/leitura_limitada.h"
#include "generation/formato_numerico.h"
#include "generation/leitor_ano_climatico.h"

namespace quorvant {

namespace {

// Twenty years of records of the re-oriented variant, whose reals carry up to fifteen
// digits, stay well below this size.
constexpr std::uintmax_t kTamanhoMaximoRegistros = 100u << 20;

// Fields of one comma-separated line, without the line end.
std::vector<std::string_view> Campos(std::string_view linha) {
  // Splits at every comma and keeps empty fields: "a,,b" gives three fields, a trailing comma
  // gives a final empty field, and an empty line gives one empty field. The views point into
  // linha, so the string must outlive them.
  std::vector<std::string_view> campos;
  size_t inicio = 0;
  while (true) {
    const size_t virgula = linha.find(',', inicio);
    campos.push_back(linha.substr(inicio, virgula == std::string_view::npos ? std::string_view::npos : virgula - inicio));
    if (virgula == std::string_view::npos) break;
    inicio = virgula + 1;
  }
  return campos;
}

// Strips any run of trailing CR and LF, so CR LF and LF files read alike. The view refers to the
// caller's string.
std::string_view SemFimDeLinha(const std::string& linha) {
  std::string_view v = linha;
  while (!v.empty() && (v.back() == '\r' || v.back() == '\n')) v.remove_suffix(1);
  return v;
}

// Uses the first field that starts with chave once its leading spaces are removed. Later
// duplicates are ignored, even when the first match's remainder does not parse.
std::optional<double> ValorDaChave(const std::vector<std::string_view>& campos, std::string_view chave) {
  for (std::string_view c : campos) {
    while (!c.empty() && c.front() == ' ') c.remove_prefix(1);
    if (c.substr(0, chave.size()) == chave) return LeCampoNumerico(c.substr(chave.size()));
  }
  return std::nullopt;
}

}  // namespace

Resultado<RegistrosClima> LeRegistrosClima(const std::filesystem::path& arquivo) {
  using R = Resultado<RegistrosClima>;
  std::error_code ec;
  if (const ConteudoArquivo v = VerificaArquivoComum(arquivo); !v)
    return R::falha(v.falha == FalhaLeituraArquivo::Ausente ? "Arquivo de ano climático não encontrado: " + arquivo.string()
                                                           : v.mensagem);
  // With an error_code, file_size returns uintmax_t(-1) on error, which also takes this branch.
  if (std::filesystem::file_size(arquivo, ec) > kTamanhoMaximoRegistros)
    return R::falha("O arquivo é grande demais para um ano climático de até " + std::to_string(kMaxAnos) +
                    " anos: " + arquivo.string());
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return R::falha("Não foi possível abrir o arquivo de ano climático: " + arquivo.string());

  RegistrosClima r;
  std::string linha;
  // The first line is the header. Only its Nome=, Latitude= and Longitude= fields are read.
  if (!std::getline(in, linha)) return R::falha("O arquivo de ano climático está vazio: " + arquivo.string());
  const auto cabecalho = Campos(SemFimDeLinha(linha));
  for (std::string_view c : cabecalho) {
    while (!c.empty() && c.front() == ' ') c.remove_prefix(1);
    // There is no break, so the last Nome= field wins. It is decoded from Latin-1 into the UTF-8
    // name.
    if (c.substr(0, 5) == "Nome=") r.nome = DeLatin1(c.substr(5));
  }
  // Stored before the range check below, which can still reject the file.
  r.latitude = ValorDaChave(cabecalho, "Latitude=");
  // The loader's rule for the header's position.
  for (const auto& [chave, nome, limite] : {std::tuple{std::string_view("Latitude="), "latitude", 90.0},
                                            std::tuple{std::string_view("Longitude="), "longitude", 180.0}}) {
    const auto v = ValorDaChave(cabecalho, chave);
    // An absent key fails, and so does NaN, because isfinite is tested first. For example,
    // Latitude=-91 gives fabs 91 > 90, and the message reads "entre -90 e 90".
    if (!v || !std::isfinite(*v) || std::fabs(*v) > limite) {
      std::string texto;
      for (std::string_view c : cabecalho) {
        while (!c.empty() && c.front() == ' ') c.remove_prefix(1);
        // Shows at most 40 characters of the raw value from the last matching field, or nothing
        // when the key is absent.
        if (c.substr(0, chave.size()) == chave) texto = DeLatin1(c.substr(chave.size(), 40));
      }
      return R::falha("Erro na leitura do ano climático " + arquivo.string() + ": a " + nome + " do cabeçalho (" + texto +
                      ") não é um número entre " + std::to_string(static_cast<int>(-limite)) + " e " +
                      std::to_string(static_cast<int>(limite)) + ".");
    }
  }
  // The second line, the column names, is read and discarded without being checked.
  if (!std::getline(in, linha)) return R::falha("O arquivo de ano climático não tem registros horários.");

  const size_t maximo = static_cast<size_t>(kMaxAnos) * kHorasPorAno;
  long numeroLinha = 2;
  while (std::getline(in, linha)) {
    ++numeroLinha;
    const std::string_view texto = SemFimDeLinha(linha);
    // Blank lines, including a final one, are not records but still advance numeroLinha.
    if (texto.empty()) continue;
    // Checked before parsing. A file with exactly maximo records followed only by blank lines
    // passes, but one more non-empty line fails.
    if (r.Horas() >= maximo)
      return R::falha("O arquivo tem mais de " + std::to_string(kMaxAnos) + " anos de registros horários.");
    const auto campos = Campos(texto);
    double v[16];
    // Requires exactly 16 fields, and stops at the first field that does not parse.
    bool ok = campos.size() == 16;
    for (size_t i = 0; ok && i < 16; ++i) {
      const auto n = LeCampoNumerico(campos[i]);
      ok = n.has_value();
      if (ok) v[i] = *n;
    }
    if (!ok)
      return R::falha("Registro inválido na linha " + std::to_string(numeroLinha) +
                      ": esperados 16 números separados por vírgula.");
    for (size_t i = 0; i < 16; ++i) {
      const FaixaCampo& f = kFaixasRegistro[i];
      // The negated, inclusive test also rejects NaN.
      if (!(v[i] >= f.minimo && v[i] <= f.maximo))
        return R::falha("Registro inválido na linha " + std::to_string(numeroLinha) + ": o campo " + f.nome +
                        " está " + TextoForaDaFaixa(f) + ".");
    }
    // Only fields 4 to 8, 12 and 13 are kept, each into its own series, so all series keep equal
    // lengths.
    r.etrh.push_back(v[4]);
    r.glo.push_back(v[5]);
    r.dir.push_back(v[6]);
    r.dif.push_back(v[7]);
    // Field 12 is in tenths of a degree: 253 becomes 25.3 °C.
    r.temp.push_back(v[12] / 10.0);
    r.tiltRad.push_back(v[8]);
    r.tiltDir.push_back(v[13]);
  }
  // bad() marks an I/O error. The end of the file only sets eof and fail, which end the loop
  // normally.
  if (in.bad()) return R::falha("Erro de leitura no arquivo de ano climático: " + arquivo.string());
  // For example, 17520 records (two years) pass, while 17519 or 0 records fail.
  if (r.Horas() == 0 || r.Horas() % kHorasPorAno != 0) return R::falha(kMensagemRegistrosIncompletos);
  return R::ok(std::move(r));
}

// Copies without any check of ranges or series lengths.
RegistrosClima RegistrosDoAno(const DadosAnoClimatico& dados) {
  RegistrosClima r;
  r.nome = dados.cabecalho.nome;
  r.latitude = dados.cabecalho.latitudeGraus;
  r.etrh = dados.serie_etrh;
  r.glo = dados.serie_glo;
  r.dir = dados.serie_dir;
  r.dif = dados.serie_dif;
  r.temp.reserve(dados.serie_temp10.size());
  // Tenths to degrees, as in the file reader: 253 becomes 25.3.
  for (float t10 : dados.serie_temp10) r.temp.push_back(t10 / 10.0);
  r.tiltRad = dados.serie_tiltrad;
  // assign converts each element of serie_tiltdir to double.
  r.tiltDir.assign(dados.serie_tiltdir.begin(), dados.serie_tiltdir.end());
  return r;
}

}  // namespace quorvant
