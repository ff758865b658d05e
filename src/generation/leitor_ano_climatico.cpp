#include "generation/leitor_ano_climatico.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/conversao.h"
#include "core/latin1.h"
#include "generation/formato_numerico.h"

namespace quorvant {

namespace {

bool FimDeLinha(char c) { return c == '\r' || c == '\n'; }

// Sequential reader of comma- or line-end-separated fields.
class LeitorCampos {
 public:
  explicit LeitorCampos(std::string_view texto) : texto_(texto) {}

  // The next field, without its delimiter; nullopt at the end of the text.
  std::optional<std::string_view> Campo() {
    if (pos_ >= texto_.size()) return std::nullopt;
    size_t fim = pos_;
    while (fim < texto_.size() && texto_[fim] != ',' && !FimDeLinha(texto_[fim])) ++fim;
    std::string_view campo = texto_.substr(pos_, fim - pos_);
    pos_ = fim;
    if (pos_ < texto_.size()) {
      if (texto_[pos_] == ',') ++pos_;
      else PulaFimDeLinha();
    }
    return campo;
  }

  // True when nothing but blanks and line ends is left.
  bool SoBrancos() const {
    for (size_t i = pos_; i < texto_.size(); ++i)
      if (texto_[i] != ' ' && texto_[i] != '\t' && !FimDeLinha(texto_[i])) return false;
    return true;
  }

  // Skips the rest of the current line and its line end.
  bool PulaLinha() {
    if (pos_ >= texto_.size()) return false;
    while (pos_ < texto_.size() && !FimDeLinha(texto_[pos_])) ++pos_;
    PulaFimDeLinha();
    return true;
  }

  // Numeric field; line ends between records are separators like commas.
  std::optional<double> Numero() {
    while (pos_ < texto_.size() && FimDeLinha(texto_[pos_])) ++pos_;
    auto campo = Campo();
    if (!campo) return std::nullopt;
    return LeCampoNumerico(*campo);
  }

 private:
  void PulaFimDeLinha() {
    if (pos_ < texto_.size() && texto_[pos_] == '\r') ++pos_;
    if (pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
  }

  std::string_view texto_;
  size_t pos_ = 0;
};

ResultadoLeitura FalhaLeitura() {
  ResultadoLeitura r;
  r.deu_erro = true;
  r.rotulos.localidade = kRotuloErroDados;
  r.titulo = kTituloErroLeitura;
  r.mensagem = kMensagemErroLeitura;
  return r;
}

// The field without its key, removed by length (Latin-1 bytes are characters).
std::optional<std::string> SemChave(const std::string& campoLatin1, size_t tamanhoChave) {
  if (campoLatin1.size() < tamanhoChave) return std::nullopt;
  return DeLatin1(std::string_view(campoLatin1).substr(tamanhoChave));
}

// The header of a climate-year file: its six fields (Latin-1 as read) and the column
// line after it. Fills the data set's header texts.
void LimpaCabecalho(DadosAnoClimatico& dados) {
  dados.cab_nome.clear();
  dados.cab_azimute.clear();
  dados.cab_inclinacao.clear();
  dados.cab_latitude.clear();
  dados.cab_longitude.clear();
}

bool LeCabecalho(LeitorCampos& leitor, DadosAnoClimatico& dados, std::string (&cabecalho)[6]) {
  std::string* destinos[6] = {&dados.cab_num_anos, &dados.cab_nome,     &dados.cab_azimute,
                              &dados.cab_inclinacao, &dados.cab_latitude, &dados.cab_longitude};
  for (int i = 0; i < 6; ++i) {
    auto campo = leitor.Campo();
    if (!campo) return false;
    cabecalho[i] = SemBrancos(*campo);
    *destinos[i] = DeLatin1(cabecalho[i]);
  }
  return leitor.PulaLinha();  // the column line
}

bool LeRegistro(LeitorCampos& leitor, double (&v)[16]) {
  for (double& campo : v) {
    auto n = leitor.Numero();
    if (!n) return false;
    campo = *n;
  }
  return true;
}

void GuardaRegistro(DadosAnoClimatico& dados, int i, const double (&v)[16]) {
  dados.serie_ano[i] = static_cast<float>(v[0]);
  dados.serie_mes[i] = static_cast<float>(v[1]);
  dados.serie_dia[i] = static_cast<float>(v[2]);
  dados.serie_etrh[i] = v[4];
  dados.serie_glo[i] = v[5];
  dados.serie_dir[i] = v[6];
  dados.serie_dif[i] = v[7];
  dados.serie_tiltrad[i] = v[8];
  dados.serie_modif[i] = static_cast<float>(v[9]);
  dados.serie_cosang[i] = v[10];
  dados.serie_costz[i] = v[11];
  dados.serie_temp10[i] = static_cast<float>(v[12]);
  dados.serie_tiltdir[i] = static_cast<float>(v[13]);
  dados.serie_tiltdif[i] = static_cast<float>(v[14]);
  dados.serie_tiltalb[i] = static_cast<float>(v[15]);
  dados.serie_hora[i] = static_cast<float>(i);
}

// Reads the next 8760 records into `dados` (nullptr: reads and drops them).
bool LeAno(LeitorCampos& leitor, DadosAnoClimatico* dados) {
  double v[16];
  for (int i = 0; i < kHorasPorAno; ++i) {
    if (!LeRegistro(leitor, v)) return false;
    if (dados) GuardaRegistro(*dados, i, v);
  }
  return true;
}

// The five labels from the header fields; fails when a field is shorter than its key.
// Key lengths: "Nome=", "Azimute=", "Inclinação=", "Latitude=", "Longitude=".
std::optional<RotulosCabecalho> Rotulos(const std::string (&cabecalho)[6]) {
  const auto localidade = SemChave(cabecalho[1], 5);
  const auto azimute = SemChave(cabecalho[2], 8);
  const auto inclinacao = SemChave(cabecalho[3], 11);
  const auto latitude = SemChave(cabecalho[4], 9);
  const auto longitude = SemChave(cabecalho[5], 10);
  if (!localidade || !azimute || !inclinacao || !latitude || !longitude) return std::nullopt;
  return RotulosCabecalho{*localidade, *azimute, *inclinacao, *latitude, *longitude};
}

std::optional<std::string> LeTexto(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return std::nullopt;
  std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return texto;
}

ResultadoLeitura Sucesso(RotulosCabecalho rotulos) {
  ResultadoLeitura r;
  r.deu_erro = false;
  r.rotulos = std::move(rotulos);
  return r;
}

}  // namespace

ResultadoLeitura ler_dados_veltar(const std::filesystem::path& arquivo, DadosAnoClimatico& dados) {
  return LeAnoClimatico(arquivo, 1, dados);
}

ResultadoLeitura LeAnoClimatico(const std::filesystem::path& arquivo, int ano, DadosAnoClimatico& dados,
                                int* anosCompletos) {
  if (anosCompletos) *anosCompletos = 0;
  LimpaCabecalho(dados);
  const auto texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura();
  LeitorCampos leitor(*texto);
  std::string cabecalho[6];  // Latin-1
  if (!LeCabecalho(leitor, dados, cabecalho) || ano < 1) return FalhaLeitura();
  for (int k = 1; k < ano; ++k) {
    if (!LeAno(leitor, nullptr)) return FalhaLeitura();
    if (anosCompletos) *anosCompletos = k;
  }
  if (!LeAno(leitor, &dados)) return FalhaLeitura();
  if (anosCompletos) *anosCompletos = ano;
  const auto rotulos = Rotulos(cabecalho);
  if (!rotulos) return FalhaLeitura();
  return Sucesso(*rotulos);
}

ResultadoLeitura LeTodosOsAnos(const std::filesystem::path& arquivo, std::vector<DadosAnoClimatico>& anos) {
  const auto texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura();
  LeitorCampos leitor(*texto);
  std::string cabecalho[6];
  DadosAnoClimatico primeiro;
  if (!LeCabecalho(leitor, primeiro, cabecalho)) return FalhaLeitura();
  const auto rotulos = Rotulos(cabecalho);
  if (!rotulos) return FalhaLeitura();
  std::vector<DadosAnoClimatico> lidos;
  do {
    DadosAnoClimatico dados;
    dados.cab_num_anos = primeiro.cab_num_anos;
    dados.cab_nome = primeiro.cab_nome;
    dados.cab_azimute = primeiro.cab_azimute;
    dados.cab_inclinacao = primeiro.cab_inclinacao;
    dados.cab_latitude = primeiro.cab_latitude;
    dados.cab_longitude = primeiro.cab_longitude;
    if (!LeAno(leitor, &dados)) return FalhaLeitura();  // no year, or one cut short
    lidos.push_back(std::move(dados));
  } while (!leitor.SoBrancos());
  anos = std::move(lidos);
  return Sucesso(*rotulos);
}

}  // namespace quorvant
