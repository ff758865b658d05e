#pragma once
// Rules of the manual station entry and of the site name on the main window: the check
// of the typed values, the record the entry sends, and when a name allows Confirm.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultado.h"
#include "core/trad.h"

namespace quorvant {

inline constexpr const char* kMensagemEstacaoSemNome = "Estação sem nome.";
inline constexpr const char* kMensagemValorInvalido = "Valor Inválido.";
inline constexpr const char* kMensagemCoordenadasInvalidas = "Coordenadas geográficas inválidas.";

// The name every estimated site carries.
inline constexpr const char* kNomeInterpolado = "Interpolado";

// The boxes of the manual entry as typed; month m (1..12) at index m - 1. The other
// normals follow kCamposNormais (sites/campos_normais.h); an empty box there is a value
// not known.
struct TextosEntradaManual {
  std::string latitude, longitude, nome;
  std::array<std::string, 12> rad, urel, tmax, tmed, tmin;
  std::string altitude, codigo;
  std::array<std::array<std::string, 12>, 9> normais;
};

// The other normals' boxes come in the order of kCamposNormais, from PontoOrvalho on.
enum class CampoManual {
  Nome, Latitude, Longitude, Rad, URel, TMax, TMed, TMin,
  PontoOrvalho, Vento, DirecaoVento, PressaoNivelMar, Nebulosidade, Precipitacao,
  Umidade12UTC, Umidade18UTC, Umidade24UTC, Altitude, Codigo
};

// The box of field k of kCamposNormais, and back (-1 for any other box).
CampoManual CampoDaNormal(std::size_t k);
int NormalDoCampo(CampoManual campo);

// The first box a check refused, with the message to show.
struct ErroEntradaManual {
  CampoManual campo = CampoManual::Nome;
  int mes = 0;  // 1..12 for the value boxes, 0 otherwise
  std::string mensagem;
  std::string detalhe;  // the value boxes: the quantity, the month, the value and the rule
};

// The rule of a site's monthly values, one for the manual entry, the command line and
// every window. Month by month, in this order: humidity 0..100, minimum, mean and
// maximum temperature -50..60, radiation 0..10 (bounds included; NaN is refused), then
// minimum <= mean <= maximum (a refusal names the minimum when it is above the mean,
// else the maximum), then each known value of the other normals in its range
// (kCamposNormais; NaN is a value not known and passes) and the dew point not above the
// mean temperature (unless that is 0, "no value"). Last the altitude, when known, -500..9000 m. The first failure is
// returned with kMensagemValorInvalido.
struct ValoresMensais {
  std::array<double, 12> rad{}, urel{}, tmax{}, tmed{}, tmin{};  // month m at index m - 1
  NormaisMensais normais;
};
std::optional<ErroEntradaManual> ValidaValoresMensais(const ValoresMensais& valores);

// A refusal as the windows show it: the message, then the detail on a line of its own.
std::string TextoErroEntradaManual(const ErroEntradaManual& erro);

// The range rule of one value box alone (Rad, URel, TMax, TMed, TMin, a field of the
// other normals or the altitude; NaN passes for these last ones).
std::optional<ErroEntradaManual> ValidaValorMensal(CampoManual campo, int mes, double valor);

// The twelve values of a site record.
ValoresMensais ValoresDoRegistro(const tRad& registro);

// The name is not blank; then the monthly values, each box read with ConverteNumero
// (an empty box reads 0), by ValidaValoresMensais. The boxes of the other normals and the
// altitude must be empty (not known) or a number; the code must have no control
// character. The first failure is returned.
std::optional<ErroEntradaManual> ValidaEntradaManual(const TextosEntradaManual& textos);

// A coordinate box as degrees: a number with a decimal comma or point, inside -90..90
// for a latitude and -180..180 for a longitude (so its hundredths fit 16 bits).
std::optional<double> LeCoordenada(std::string_view texto, bool latitude);

// The check of a coordinate box by LeCoordenada: a refusal carries
// kMensagemCoordenadasInvalidas and a detail naming the box, its text and its range.
std::optional<ErroEntradaManual> ValidaCoordenada(std::string_view texto, bool latitude);

// Both coordinate boxes as whole hundredths of a degree (rounded half to even), or the
// message "Coordenadas geográficas inválidas.".
Resultado<std::pair<int16_t, int16_t>> LeCoordenadas(std::string_view latitude, std::string_view longitude);

// The record the entry sends: the coordinates (refused as above), the name as typed,
// the 60 values (humidity rounded half to even to a whole percent, the others in single
// precision) and the other normals, altitude and code (empty boxes unknown).
Resultado<tRad> MontaRegistroManual(const TextosEntradaManual& textos);

// Two station names are the same name: blanks around them ignored, letter case ignored
// for the ASCII letters and the accented letters of Latin-1 ("são paulo" is "SÃO PAULO").
bool MesmoNomeEstacao(std::string_view a, std::string_view b);

// "Interpolado" in any letter case, blanks around it ignored.
bool EhNomeInterpolado(std::string_view nome);

// The name rule of Confirm: a name that is not blank and not "Interpolado".
bool NomeHabilitaConfirma(std::string_view nome);

// Whether the entry stores an existing station: the list is not empty and the new name
// equals the current site's name (blanks around ignored, ASCII letter case ignored).
bool EhEstacaoExistente(int numEstacoes, std::string_view novoNome, std::string_view nomeAtual);

}  // namespace quorvant
