#include "formatos/escrita_epw.h"

#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "formatos/texto_formatos.h"

namespace quorvant {

namespace {

constexpr const char* kFimDeLinha = "\r\n";

// Missing values of the data dictionary for the fields the year does not hold.
constexpr const char* kFaltaOrvalho = "99.9";
constexpr const char* kFaltaUmidade = "999";
constexpr const char* kFaltaPressao = "999999";
constexpr const char* kFaltaInfravermelho = "9999";
// Illuminances (3), zenith luminance, wind direction, wind speed, total and opaque sky
// cover, visibility, ceiling height, present weather observation and codes,
// precipitable water, aerosol optical depth, snow depth, days since last snowfall,
// albedo, liquid precipitation depth and quantity.
constexpr const char* kCamposAusentesFinais =
    "999999,999999,999999,9999,999,999,99,99,9999,99999,9,999999999,999,.999,999,99,999,999,99";
// Data source and uncertainty flags: source unknown, uncertainty unknown.
constexpr const char* kFlags = "?9";

std::string Graus(double v) { return TextoFixo(v, 2); }

}  // namespace

std::string ComentarioEpw1(const LocalFormato& local, const OpcoesEscrita& opcoes) {
  const std::string ano = opcoes.arquivoMedido.empty()
                              ? "Ano climático sintético horário do Quorvant 2 para "
                              : "Ano medido do arquivo " + opcoes.arquivoMedido + ", lido pelo Quorvant 2, para ";
  return TextoAscii(ano + local.nome + "; superfície: inclinação " + local.inclinacao + " graus; azimute " +
                    local.azimute + " graus");
}

std::string ComentarioEpw2(const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string geracao;
  if (!opcoes.arquivoMedido.empty()) {
    geracao = "nenhuma (ano medido)";
  } else if (opcoes.geracao) {
    geracao = "modelo horário " + opcoes.geracao->modeloHorario + "; modelo de temperatura " +
              opcoes.geracao->modeloTemperatura + "; semente " +
              (opcoes.geracao->semente ? std::to_string(*opcoes.geracao->semente) : std::string("desconhecida"));
  } else {
    geracao = "modelos e semente desconhecidos";
  }
  const std::string fuso = (local.fuso < 0 ? "UTC-" : "UTC+") + std::to_string(local.fuso < 0 ? -local.fuso : local.fuso);
  return TextoAscii("Geração: " + geracao + "; horas solares convertidas para a hora legal padrão " + fuso +
                    " por sobreposição");
}

std::string TextoEpw(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string t;
  t.reserve(horas.size() * 150 + 1024);
  const std::string sigla = local.sigla.empty() ? "-" : local.sigla;
  // The city without the measured year's mark (COMMENTS 1 names the site whole); the
  // country from the position.
  t += "LOCATION," + TextoAscii(CidadeDoLocal(local)) + "," + sigla + "," + TextoAscii(PaisDoLocal(local)) + "," +
       (opcoes.arquivoMedido.empty() ? kFonteAnoSintetico : kFonteAnoMedido) + ",-," +
       Graus(local.latitude) + "," + Graus(-local.longitude) + "," + TextoFixo(local.fuso, 1) + "," +
       TextoFixo(local.elevacao, 1) + kFimDeLinha;
  t += std::string("DESIGN CONDITIONS,0") + kFimDeLinha;
  t += std::string("TYPICAL/EXTREME PERIODS,0") + kFimDeLinha;
  t += std::string("GROUND TEMPERATURES,0") + kFimDeLinha;
  t += std::string("HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0") + kFimDeLinha;
  t += "COMMENTS 1," + ComentarioEpw1(local, opcoes) + kFimDeLinha;
  t += "COMMENTS 2," + ComentarioEpw2(local, opcoes) + kFimDeLinha;
  t += std::string("DATA PERIODS,1,1,Data,Sunday, 1/1,12/31") + kFimDeLinha;

  for (const HoraLocal& h : horas) {
    const ComponentesArredondadas c = Arredonda(h, 1.0);
    const double temperatura = static_cast<double>(ArredondaPar(h.temperatura * 10.0)) / 10.0;
    t += std::to_string(2000 + h.ano) + "," + std::to_string(h.mes) + "," + std::to_string(h.dia) + "," +
         std::to_string(h.hora + 1) + ",60," + kFlags + "," + TextoFixo(temperatura, 1) + ",";
    if (opcoes.umidade) {
      const int umidade = (*opcoes.umidade)[static_cast<size_t>(h.mes - 1)];
      t += TextoFixo(PontoDeOrvalho(temperatura, umidade), 1) + "," + std::to_string(umidade) + ",";
    } else {
      t += std::string(kFaltaOrvalho) + "," + kFaltaUmidade + ",";
    }
    t += std::string(kFaltaPressao) + "," + TextoInteiro(h.etrh) + "," + TextoInteiro(h.etrn) + "," +
         kFaltaInfravermelho + "," + TextoInteiro(c.glo) + "," + TextoInteiro(c.dni) + "," + TextoInteiro(c.dif) + "," +
         kCamposAusentesFinais + kFimDeLinha;
  }
  return t;
}

}  // namespace quorvant
