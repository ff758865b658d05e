#include "generation/leitor_ano_climatico.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/conversao.h"
#include "core/latin1.h"
#include "core/leitura_limitada.h"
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

template <class T>
Resultado<T> FalhaLeitura(const std::string& detalhe) {
  return Resultado<T>::falha(detalhe.empty() ? std::string(kMensagemErroLeitura)
                                             : std::string(kMensagemErroLeitura) + "\n" + detalhe);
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

// The header line of a climate-year file: its six fields (Latin-1 as read, blanks
// around them dropped), then the column line after it is skipped.
bool LeCabecalho(LeitorCampos& leitor, std::string (&cabecalho)[6]) {
  for (std::string& campo : cabecalho) {
    auto lido = leitor.Campo();
    if (!lido) return false;
    campo = SemBrancos(*lido);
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

constexpr const char* kCabecalhoCurto = "o cabeçalho não tem os seis campos Num_anos, Nome, Azimute, Inclinação, "
                                        "Latitude e Longitude, com as suas chaves.";

// The typed header from its six fields; the fields' keys are removed by length
// ("Num_anos=", "Nome=", "Azimute=", "Inclinação=", "Latitude=", "Longitude=", in
// Latin-1 bytes). Fails, saying which, on a field shorter than its key or a number
// that is not one or out of its range.
Resultado<CabecalhoAno> Cabecalho(const std::string (&campos)[6]) {
  using R = Resultado<CabecalhoAno>;
  constexpr size_t kChaves[6] = {9, 5, 8, 11, 9, 10};
  std::string valores[6];
  for (int i = 0; i < 6; ++i) {
    const auto v = SemChave(campos[i], kChaves[i]);
    if (!v) return R::falha(kCabecalhoCurto);
    valores[i] = *v;
  }
  struct Numero {
    const std::string* texto;
    const char* nome;
    double limite;
    double* destino;
  };
  CabecalhoAno c;
  c.nome = valores[1];
  for (const Numero& n : {Numero{&valores[2], "o azimute", 360, &c.superficie.azimuteGraus},
                          Numero{&valores[3], "a inclinação", 180, &c.superficie.inclinacaoGraus},
                          Numero{&valores[4], "a latitude", 90, &c.latitudeGraus},
                          Numero{&valores[5], "a longitude", 180, &c.longitudeGraus}}) {
    const auto v = LeCampoNumerico(*n.texto);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > n.limite)
      return R::falha(std::string(n.nome) + " do cabeçalho (" + Curto(*n.texto) + ") não é um número entre " +
                      TextoNumero(-n.limite) + " e " + TextoNumero(n.limite) + ".");
    *n.destino = *v;
  }
  const auto numAnos = LeCampoNumerico(valores[0]);
  if (!numAnos || !(*numAnos >= 1 && *numAnos <= 1e6) || std::floor(*numAnos) != *numAnos)
    return R::falha("o número de anos do cabeçalho (" + Curto(valores[0]) + ") não é um número inteiro a partir de 1.");
  c.anos = static_cast<int>(*numAnos);
  // A re-oriented year's header carries the tilt signed by the latitude.
  c.superficie.inclinacaoGraus = std::fabs(c.superficie.inclinacaoGraus);
  return R::ok(std::move(c));
}

ConteudoArquivo LeTexto(const std::filesystem::path& arquivo) {
  return LeArquivoLimitado(arquivo, kMaxBytesAnoClimatico, "um ano climático");
}

// The detail of a failure that happened in `arquivo`, naming it.
std::string NoArquivo(const std::filesystem::path& arquivo, const std::string& detalhe) {
  return arquivo.string() + ": " + detalhe;
}

}  // namespace

std::string TextoForaDaFaixa(const FaixaCampo& faixa) {
  return "fora da faixa de " + TextoNumero(faixa.minimo) + " a " + TextoNumero(faixa.maximo);
}

std::string DetalheFalhaLeitura(std::string_view mensagem) {
  const size_t linha = mensagem.find('\n');
  return linha == std::string_view::npos ? std::string() : std::string(mensagem.substr(linha + 1));
}

Resultado<DadosAnoClimatico> ler_dados_veltar(const std::filesystem::path& arquivo) {
  return LeAnoClimatico(arquivo, 1);
}

namespace {

// Year `ano` of the text; on failure, the detail alone.
Resultado<DadosAnoClimatico> LeAnoDoTexto(std::string_view texto, int ano, int* anosCompletos) {
  using R = Resultado<DadosAnoClimatico>;
  if (anosCompletos) *anosCompletos = 0;
  LeitorCampos leitor(texto);
  std::string campos[6];  // Latin-1
  if (!LeCabecalho(leitor, campos)) return R::falha(kCabecalhoCurto);
  if (ano < 1) return R::falha("o ano pedido (" + std::to_string(ano) + ") não existe; o primeiro é 1.");
  std::string erro;
  for (int k = 1; k < ano; ++k) {
    if (!LeAno(leitor, k, nullptr, erro)) return R::falha(erro);
    if (anosCompletos) *anosCompletos = k;
  }
  DadosAnoClimatico dados;
  if (!LeAno(leitor, ano, &dados, erro)) return R::falha(erro);
  if (anosCompletos) *anosCompletos = ano;
  auto cabecalho = Cabecalho(campos);
  if (!cabecalho) return R::falha(cabecalho.erro());
  dados.cabecalho = std::move(*cabecalho);
  return R::ok(std::move(dados));
}

}  // namespace

Resultado<DadosAnoClimatico> LeAnoClimatico(const std::filesystem::path& arquivo, int ano, int* anosCompletos) {
  if (anosCompletos) *anosCompletos = 0;
  const ConteudoArquivo texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura<DadosAnoClimatico>(texto.mensagem);
  auto lido = LeAnoDoTexto(texto.texto, ano, anosCompletos);
  if (!lido) return FalhaLeitura<DadosAnoClimatico>(NoArquivo(arquivo, lido.erro()));
  return lido;
}

Resultado<DadosAnoClimatico> LeAnoClimaticoDoTexto(std::string_view texto, int ano, int* anosCompletos) {
  auto lido = LeAnoDoTexto(texto, ano, anosCompletos);
  if (!lido) return FalhaLeitura<DadosAnoClimatico>(lido.erro());
  return lido;
}

namespace {

// Every year of the file, kept or, with `guarda` false, only read and checked.
Resultado<std::vector<DadosAnoClimatico>> LeOuVerificaTodosOsAnos(const std::filesystem::path& arquivo, bool guarda) {
  using V = std::vector<DadosAnoClimatico>;
  const ConteudoArquivo texto = LeTexto(arquivo);
  if (!texto) return FalhaLeitura<V>(texto.mensagem);
  LeitorCampos leitor(texto.texto);
  std::string campos[6];
  if (!LeCabecalho(leitor, campos)) return FalhaLeitura<V>(NoArquivo(arquivo, kCabecalhoCurto));
  const auto cabecalho = Cabecalho(campos);
  if (!cabecalho) return FalhaLeitura<V>(NoArquivo(arquivo, cabecalho.erro()));
  V lidos;
  std::string erro;
  int ano = 0;
  do {
    ++ano;
    if (!guarda) {
      if (!LeAno(leitor, ano, nullptr, erro)) return FalhaLeitura<V>(NoArquivo(arquivo, erro));
      continue;
    }
    DadosAnoClimatico dados;
    dados.cabecalho = *cabecalho;
    // No year, or one cut short.
    if (!LeAno(leitor, ano, &dados, erro)) return FalhaLeitura<V>(NoArquivo(arquivo, erro));
    lidos.push_back(std::move(dados));
  } while (!leitor.SoBrancos());
  return Resultado<V>::ok(std::move(lidos));
}

}  // namespace

Resultado<std::vector<DadosAnoClimatico>> LeTodosOsAnos(const std::filesystem::path& arquivo) {
  return LeOuVerificaTodosOsAnos(arquivo, true);
}

Status VerificaTodosOsAnos(const std::filesystem::path& arquivo) {
  const auto r = LeOuVerificaTodosOsAnos(arquivo, false);
  if (!r) return Falha(r.erro());
  return Sucesso();
}

}  // namespace quorvant
