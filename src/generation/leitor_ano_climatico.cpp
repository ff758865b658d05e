#include "generation/leitor_ano_climatico.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/conversao.h"
#include "core/latin1.h"
#include "core/leitura_limitada.h"
#include "generation/formato_numerico.h"
#include "generation/inclinacao_legivel.h"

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

  // Numeric field; line ends between records are separators like commas. nullopt at
  // the end of the text; a field that is not a number gives NaN, its text in `texto`.
  std::optional<double> Numero(std::string_view& texto) {
    while (pos_ < texto_.size() && FimDeLinha(texto_[pos_])) ++pos_;
    auto campo = Campo();
    if (!campo) return std::nullopt;
    texto = *campo;
    return LeCampoNumerico(*campo).value_or(std::nan(""));
  }

 private:
  void PulaFimDeLinha() {
    if (pos_ < texto_.size() && texto_[pos_] == '\r') ++pos_;
    if (pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
  }

  std::string_view texto_;
  size_t pos_ = 0;
};

ResultadoLeitura FalhaLeitura(std::string detalhe) {
  ResultadoLeitura r;
  r.deu_erro = true;
  r.rotulos.localidade = kRotuloErroDados;
  r.titulo = kTituloErroLeitura;
  r.mensagem = kMensagemErroLeitura;
  r.detalhe = std::move(detalhe);
  return r;
}

std::string Curto(std::string_view texto) {
  return DeLatin1(texto.size() > 40 ? std::string(texto.substr(0, 40)) + "..." : std::string(texto));
}

std::string TextoNumero(double v) {
  std::string t = std::to_string(v);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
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

// Reads record number `registro` (1-based in the file); on failure says why.
bool LeRegistro(LeitorCampos& leitor, long registro, double (&v)[16], std::string& erro) {
  for (int k = 0; k < 16; ++k) {
    std::string_view texto;
    auto n = leitor.Numero(texto);
    if (!n) {
      erro = "o arquivo termina no registro " + std::to_string(registro) + "; um ano tem " +
             std::to_string(kHorasPorAno) + " registros de 16 campos.";
      return false;
    }
    const FaixaCampo& f = kFaixasRegistro[k];
    // Where the field is, for a message only: a field that reads well costs no text.
    auto onde = [&] { return "registro " + std::to_string(registro) + ", campo " + f.nome; };
    if (std::isnan(*n)) {
      erro = onde() + ": \"" + Curto(texto) + "\" não é um número.";
      return false;
    }
    if (!std::isfinite(*n) || *n < f.minimo || *n > f.maximo) {
      erro = onde() + ": " + Curto(SemBrancos(texto)) + " " + TextoForaDaFaixa(f) + ".";
      return false;
    }
    v[k] = *n;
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

// Reads year `ano` (1-based), the next 8760 records, into `dados` (nullptr: reads and
// drops them).
bool LeAno(LeitorCampos& leitor, int ano, DadosAnoClimatico* dados, std::string& erro) {
  double v[16];
  const long primeiro = static_cast<long>(ano - 1) * kHorasPorAno + 1;
  for (int i = 0; i < kHorasPorAno; ++i) {
    if (!LeRegistro(leitor, primeiro + i, v, erro)) return false;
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
  return RotulosCabecalho{*localidade, *azimute, InclinacaoLegivel(*inclinacao), *latitude, *longitude};
}

// The header's position: what every reader of the year (the results, the exports, the
// re-orientation) needs as a number within its range.
std::string ErroPosicaoCabecalho(const RotulosCabecalho& rotulos) {
  struct Coordenada {
    const std::string* texto;
    const char* nome;
    double limite;
  };
  for (const Coordenada& c : {Coordenada{&rotulos.latitude, "latitude", 90}, Coordenada{&rotulos.longitude, "longitude", 180}}) {
    const auto v = LeCampoNumerico(*c.texto);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > c.limite)
      return std::string("a ") + c.nome + " do cabeçalho (" + Curto(*c.texto) + ") não é um número entre " +
             TextoNumero(-c.limite) + " e " + TextoNumero(c.limite) + ".";
  }
  return {};
}

ConteudoArquivo LeTexto(const std::filesystem::path& arquivo) {
  return LeArquivoLimitado(arquivo, kMaxBytesAnoClimatico, "um ano climático");
}

constexpr const char* kCabecalhoCurto = "o cabeçalho não tem os seis campos Num_anos, Nome, Azimute, Inclinação, "
                                        "Latitude e Longitude, com as suas chaves.";

ResultadoLeitura ComArquivo(ResultadoLeitura r, const std::filesystem::path& arquivo) {
  if (r.deu_erro && !r.detalhe.empty()) r.detalhe = arquivo.string() + ": " + r.detalhe;
  return r;
}

ResultadoLeitura Sucesso(RotulosCabecalho rotulos) {
  ResultadoLeitura r;
  r.deu_erro = false;
  r.rotulos = std::move(rotulos);
  return r;
}

}  // namespace

std::string TextoForaDaFaixa(const FaixaCampo& faixa) {
  return "fora da faixa de " + TextoNumero(faixa.minimo) + " a " + TextoNumero(faixa.maximo);
}

std::string TextoFalhaLeitura(const ResultadoLeitura& r) {
  return r.detalhe.empty() ? r.mensagem : r.mensagem + "\n" + r.detalhe;
}

ResultadoLeitura ler_dados_veltar(const std::filesystem::path& arquivo, DadosAnoClimatico& dados) {
  return LeAnoClimatico(arquivo, 1, dados);
}

ResultadoLeitura LeAnoClimatico(const std::filesystem::path& arquivo, int ano, DadosAnoClimatico& dados,
                                int* anosCompletos) {
  if (anosCompletos) *anosCompletos = 0;
  LimpaCabecalho(dados);
  const ConteudoArquivo texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura(texto.mensagem);
  return ComArquivo(LeAnoClimaticoDoTexto(texto.texto, ano, dados, anosCompletos), arquivo);
}

ResultadoLeitura LeAnoClimaticoDoTexto(std::string_view texto, int ano, DadosAnoClimatico& dados,
                                       int* anosCompletos) {
  if (anosCompletos) *anosCompletos = 0;
  LimpaCabecalho(dados);
  LeitorCampos leitor(texto);
  std::string cabecalho[6];  // Latin-1
  if (!LeCabecalho(leitor, dados, cabecalho)) return FalhaLeitura(kCabecalhoCurto);
  if (ano < 1) return FalhaLeitura("o ano pedido (" + std::to_string(ano) + ") não existe; o primeiro é 1.");
  std::string erro;
  for (int k = 1; k < ano; ++k) {
    if (!LeAno(leitor, k, nullptr, erro)) return FalhaLeitura(erro);
    if (anosCompletos) *anosCompletos = k;
  }
  if (!LeAno(leitor, ano, &dados, erro)) return FalhaLeitura(erro);
  if (anosCompletos) *anosCompletos = ano;
  const auto rotulos = Rotulos(cabecalho);
  if (!rotulos) return FalhaLeitura(kCabecalhoCurto);
  if (std::string e = ErroPosicaoCabecalho(*rotulos); !e.empty()) return FalhaLeitura(e);
  return Sucesso(*rotulos);
}

namespace {

// Every year of the file, kept in `anos` or, with nullptr, only read and checked.
ResultadoLeitura LeOuVerificaTodosOsAnos(const std::filesystem::path& arquivo, std::vector<DadosAnoClimatico>* anos) {
  const ConteudoArquivo texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura(texto.mensagem);
  LeitorCampos leitor(texto.texto);
  std::string cabecalho[6];
  DadosAnoClimatico primeiro;
  if (!LeCabecalho(leitor, primeiro, cabecalho)) return ComArquivo(FalhaLeitura(kCabecalhoCurto), arquivo);
  const auto rotulos = Rotulos(cabecalho);
  if (!rotulos) return ComArquivo(FalhaLeitura(kCabecalhoCurto), arquivo);
  if (std::string e = ErroPosicaoCabecalho(*rotulos); !e.empty()) return ComArquivo(FalhaLeitura(e), arquivo);
  std::vector<DadosAnoClimatico> lidos;
  std::string erro;
  int ano = 0;
  do {
    ++ano;
    if (!anos) {
      if (!LeAno(leitor, ano, nullptr, erro)) return ComArquivo(FalhaLeitura(erro), arquivo);
      continue;
    }
    DadosAnoClimatico dados = primeiro;  // the header; the year's records follow
    // No year, or one cut short.
    if (!LeAno(leitor, ano, &dados, erro)) return ComArquivo(FalhaLeitura(erro), arquivo);
    lidos.push_back(std::move(dados));
  } while (!leitor.SoBrancos());
  if (anos) *anos = std::move(lidos);
  return Sucesso(*rotulos);
}

}  // namespace

ResultadoLeitura LeTodosOsAnos(const std::filesystem::path& arquivo, std::vector<DadosAnoClimatico>& anos) {
  return LeOuVerificaTodosOsAnos(arquivo, &anos);
}

ResultadoLeitura VerificaTodosOsAnos(const std::filesystem::path& arquivo) {
  return LeOuVerificaTodosOsAnos(arquivo, nullptr);
}

}  // namespace quorvant
