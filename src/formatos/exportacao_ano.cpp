/*
 * Turns a loaded climate year into an EPW, SAM or CSV file. ExportaAnoClimatico converts the years
 * to clock hours and models the hourly complementary climate from the normals. It then lays any
 * measured columns over the modelled ones, estimates the albedo from the surface columns, and
 * hands everything to the format's writer. PreencheOrigem fills the request's origin fields from
 * the source file; it must run first so that measured years carry their MedidasDoAno and generated
 * years their models and seed.
 */
#include "formatos/exportacao_ano.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/arquivo_atomico.h"
#include "core/conversao.h"
#include "formatos/abre_ano.h"
#include "formatos/ano_hora_local.h"
#include "formatos/escrita_csv.h"
#include "formatos/escrita_epw.h"
#include "formatos/escrita_sam.h"
#include "formatos/texto_formatos.h"
#include "generation/formato_numerico.h"
#include "generation/modelos_geracao.h"
#include "generation/normais_ano.h"

namespace quorvant {

namespace {

// The ground albedo of the year's surface columns: the ground-reflected irradiation is
// GLO · albedo · (1 − cos β)/2, so the year's sums give it back; a surface nearly flat
// (or a tilt that cannot be read) gives the program's default.
double AlbedoDoAno(std::span<const HoraLocal> horas, const std::string& inclinacao) {
  const auto graus = LeCampoNumerico(inclinacao);
  if (!graus) return kAlbedoPadrao;
  // Example: a 45° tilt gives (1 − 0.7071)/2 ≈ 0.1464. With GLO summing to 2,000,000 and the
  // reflected column to 58,560 Wh/m², the albedo is 0.2. Tilts below about 11.5° give a factor
  // under 0.01 and fall back to the default.
  const double fator = (1.0 - std::cos(std::fabs(*graus) * std::numbers::pi / 180.0)) / 2.0;
  if (fator < 0.01) return kAlbedoPadrao;
  double glo = 0, refletida = 0;
  for (const HoraLocal& h : horas) {
    glo += h.glo;
    refletida += h.tiltAlb;
  }
  if (glo <= 0) return kAlbedoPadrao;
  return std::clamp(refletida / (glo * fator), 0.0, 1.0);
}

// Puts the measured columns of `m` (on the file's clock) over the modelled hours (on
// the clock of `fuso`), year `primeiroAno` of the file first.
void SobrepoeMedidas(const MedidasHorarias& m, std::span<const HoraLocal> horas, int primeiroAno, int fuso,
                     std::vector<HoraClimaComplementar>& clima) {
  // Hours between the file's clock and the export's; at fuso −3 over a UTC file it is −3, so local
  // hour i reads file hour i + 3.
  const long long deslocamento = std::llround(fuso - m.fusoArquivo);
  auto valor = [&](const std::vector<double>& serie, size_t i) {
    if (serie.empty()) return std::nan("");
    const long long n = static_cast<long long>(serie.size());
    long long j = static_cast<long long>(i) + static_cast<long long>(primeiroAno - 1) * kHorasPorAno - deslocamento;
    // The double modulo wraps indices that run off either end of the series back into it; an empty
    // series yields NaN instead.
    j = ((j % n) + n) % n;
    return serie[static_cast<size_t>(j)];
  };
  for (size_t i = 0; i < horas.size() && i < clima.size(); ++i) {
    HoraClimaComplementar& c = clima[i];
    const double t = static_cast<double>(ArredondaPar(horas[i].temperatura * 10.0)) / 10.0;
    const double umidade = valor(m.umidade, i), orvalho = valor(m.orvalho, i);
    // Measured humidity takes precedence over measured dew point, and the other value is derived
    // at the rounded temperature. The dew point is kept at or below that temperature.
    if (!std::isnan(umidade) && umidade > 0) {
      c.umidadePct = std::min(umidade, 100.0);
      c.orvalhoC = std::min(PontoDeOrvalho(t, c.umidadePct), t);
    } else if (!std::isnan(orvalho)) {
      c.orvalhoC = std::min(orvalho, t);
      c.umidadePct = UmidadeDoOrvalho(t, c.orvalhoC);
    }
    // Values outside these bounds (negative speed, direction beyond 0..360, pressure outside
    // 310..1200 hPa) leave the modelled value in place; speed is capped at 40 m/s.
    if (const double v = valor(m.vento, i); !std::isnan(v) && v >= 0) c.ventoMs = std::min(v, 40.0);
    if (const double d = valor(m.direcaoVento, i); !std::isnan(d) && d >= 0 && d <= 360) c.direcaoGraus = d;
    if (const double p = valor(m.pressaoHpa, i); !std::isnan(p) && p > 310 && p < 1200) c.pressaoPa = p * 100.0;
    // Infrared is recomputed for every hour, since the dew point may have just changed.
    c.infravermelhoWhm2 = InfravermelhoHorizontal(t, c.orvalhoC, c.coberturaOpaca);
  }
}

}  // namespace

MedidasHorarias MedidasDoAno(const AnoMedido& medido) {
  MedidasHorarias m;
  m.umidade = medido.umidade;
  // Each series prefers the first vector and falls back to the read one (Lido or Lida) when it is
  // empty; a file without a zone is taken as zone 0.
  m.orvalho = medido.orvalho.empty() ? medido.orvalhoLido : medido.orvalho;
  m.vento = medido.vento.empty() ? medido.ventoLido : medido.vento;
  m.direcaoVento = medido.direcaoVento.empty() ? medido.direcaoLida : medido.direcaoVento;
  m.pressaoHpa = medido.pressao.empty() ? medido.pressaoLida : medido.pressao;
  m.fusoArquivo = medido.fuso.value_or(0.0);
  return m;
}

std::optional<FormatoAno> FormatoDoNome(std::string_view nome) {
  if (nome == "epw") return FormatoAno::Epw;
  if (nome == "sam") return FormatoAno::Sam;
  if (nome == "csv") return FormatoAno::Csv;
  return std::nullopt;
}

const char* NomeDoFormato(FormatoAno formato) {
  switch (formato) {
    case FormatoAno::Epw: return "EPW";
    case FormatoAno::Sam: return "SAM CSV";
    case FormatoAno::Csv: return "CSV";
  }
  return "";
}

Status ExportaAnoClimatico(std::span<const DadosAnoClimatico> anos, int primeiroAno, const LocalFormato& local,
                           const PedidoExportacao& pedido) {
  if (anos.empty()) return Falha("Não há ano climático carregado para exportar.");
  if (pedido.saida.empty()) return Falha("O nome do arquivo de saída não pode ser vazio.");
  if (Status s = SaidaNaoEhEntrada(pedido.saida, pedido.entrada); !s) return s;
  // CSV keeps every year of the run; EPW and SAM describe one year, so only the first is
  // converted.
  const auto convertidos = pedido.formato == FormatoAno::Csv ? anos : anos.first(1);
  const auto horas = ConverteParaHoraLocal(convertidos, primeiroAno, local.latitude, local.longitude, local.fuso);
  OpcoesEscrita opcoes;
  opcoes.umidade = pedido.umidade;
  opcoes.geracao = pedido.geracao;
  opcoes.arquivoMedido = pedido.arquivoMedido;
  NormaisDoAno normais = pedido.normais.value_or(NormaisDoAno{});
  // Clearing the dew-point and synoptic humidity normals leaves the monthly humidity as the only
  // humidity input to ClimaComplementar.
  if (pedido.umidade) {
    // The user's humidity rules the month: the dew point follows it, not the synoptic normals.
    normais.normais.tOrvalhoC = NormaisMensais::Vazio();
    normais.normais.umidade12UtcPct = normais.normais.umidade18UtcPct = normais.normais.umidade24UtcPct =
        NormaisMensais::Vazio();
    for (size_t m = 0; m < 12; ++m) normais.umidadePct[m] = (*pedido.umidade)[m];
  }
  LocalFormato escrito = local;
  // Elevation and code missing from the location are taken from the normals, and a missing normals
  // altitude from the location, so both agree before modelling.
  if (escrito.elevacao == 0 && NormaisMensais::Tem(normais.normais.altitudeM)) escrito.elevacao = normais.normais.altitudeM;
  if (escrito.codigo.empty()) escrito.codigo = normais.normais.codigoOmm;
  if (!NormaisMensais::Tem(normais.normais.altitudeM)) normais.normais.altitudeM = escrito.elevacao;
  std::vector<HoraEntradaClima> entradas(horas.size());
  for (size_t i = 0; i < horas.size(); ++i) entradas[i] = {horas[i].mes, horas[i].temperatura, horas[i].glo, horas[i].etrh};
  // A request without a known seed passes 0 to SementeClima, along with the hourly inputs.
  const uint64_t semente = SementeClima(entradas, pedido.geracao && pedido.geracao->semente ? *pedido.geracao->semente : 0);
  opcoes.clima = ClimaComplementar(entradas, normais, semente, {local.latitude, static_cast<double>(local.fuso)});
  if (pedido.medidas) SobrepoeMedidas(*pedido.medidas, horas, primeiroAno, local.fuso, opcoes.clima);
  opcoes.albedo = AlbedoDoAno(horas, local.inclinacao);
  std::string texto;
  switch (pedido.formato) {
    case FormatoAno::Epw: texto = TextoEpw(horas, escrito, opcoes); break;
    case FormatoAno::Sam: texto = TextoSam(horas, escrito, opcoes); break;
    case FormatoAno::Csv: texto = TextoCsv(horas, escrito, opcoes); break;
  }
  // The program's own reader of the format must take the file back.
  return EscreveArquivoAtomico(pedido.saida, texto, [](const std::filesystem::path& novo) -> Status {
    const auto lido = LeAnoMedido(novo);
    if (lido) return Sucesso();
    return Falha(lido.erro());
  });
}

std::string NomeExportacaoProposto(const CabecalhoAno& cabecalho, FormatoAno formato) {
  const std::string nome = TrocaProibidosEmNomeDeArquivo(cabecalho.nome + "_" +
                                                          TextoNumeroCabecalho(cabecalho.superficie.inclinacaoGraus) +
                                                          "_" + TextoNumeroCabecalho(cabecalho.superficie.azimuteGraus));
  switch (formato) {
    case FormatoAno::Epw: return nome + ".epw";
    case FormatoAno::Sam: return nome + "_sam.csv";
    case FormatoAno::Csv: return nome + ".csv";
  }
  return nome;
}

std::optional<UmidadeMensal> UmidadeDoLocalGerado(const tRad& local, const CabecalhoAno& cabecalho) {
  if (NomeSeguroCabecalho(local.nome) != cabecalho.nome) return std::nullopt;
  // The division by 100 reads the location's coordinates as hundredths of a degree; each must
  // match the header within 0.005°.
  if (std::fabs(local.latitude / 100.0 - cabecalho.latitudeGraus) > 0.005 ||
      std::fabs(local.longitude / 100.0 - cabecalho.longitudeGraus) > 0.005)
    return std::nullopt;
  UmidadeMensal u{};
  for (int m = 1; m <= 12; ++m) {
    const int v = local.URel(m);
    // A single month outside 1..100 % rejects the whole set.
    if (v < 1 || v > 100) return std::nullopt;
    u[static_cast<size_t>(m - 1)] = v;
  }
  return u;
}

void PreencheOrigem(const std::filesystem::path& arquivo, PedidoExportacao& pedido) {
  // Every origin field is reset first, so nothing from a previously chosen file survives.
  pedido.geracao.reset();
  pedido.arquivoMedido.clear();
  pedido.normais.reset();
  pedido.medidas.reset();
  pedido.entrada = arquivo;
  // Any file not recognised as the program's own climate year is treated as measured; its
  // measurements are attached only when LeAnoMedido reads it.
  if (ReconheceFormatoDoArquivo(arquivo) != FormatoArquivoClima::AnoClimatico) {
    pedido.arquivoMedido = arquivo.filename().string();
    if (auto medido = LeAnoMedido(arquivo)) pedido.medidas = MedidasDoAno(*medido);
    return;
  }
  pedido.normais = LeNormaisAno(arquivo);
  const auto registro = LeRegistroModelos(arquivo);
  if (!registro || registro->outroAno) return;  // models unknown: nothing is said of them
  pedido.geracao = InfoGeracao{std::string(NomeModelo(registro->modelos.horario)),
                               std::string(NomeModelo(registro->modelos.temperatura)), registro->semente};
}

}  // namespace quorvant
