#pragma once
// "What the system will produce" from a climate file, as both front ends run it: the file
// opened (the program's own year, with all its years, or a measured year in any format
// the program reads), the hourly wind of the cell temperature, the energy and the size
// (fv/energia_fv.h); and the files of its hours.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/pasta_programa.h"
#include "core/resultado.h"
#include "fv/energia_fv.h"
#include "generation/ano_do_medido.h"
#include "generation/ano_medido.h"
#include "generation/clima_complementar.h"

namespace quorvant {

// The years of a file with their hourly wind (m/s, 8760 solar hours each).
struct AnosFV {
  std::vector<DadosAnoClimatico> anos;
  std::vector<std::vector<double>> vento;
  OrigemVento origemVento = OrigemVento::Padrao;
};

// The hourly wind of `anos` (consecutive years of one file, on solar hours) as the exports
// model it: ClimaComplementar over the years' hours with `normais`, seeded by the hours
// and by the generation's seed (0 when unknown).
std::vector<std::vector<double>> VentoModelado(std::span<const DadosAnoClimatico> anos, const NormaisDoAno& normais,
                                               uint64_t sementeGeracao);

// The measured wind of year `ano` (1-based) of `medido` on the solar hours of `dados` (its
// year opened by AnoDoMedido, whose header gives the longitude and the file's zone): the
// clock hours moved by the overlap rule, as the temperature is. An hour without a value
// (or a negative one) takes its month's mean, a month without any the year's, a year
// without any kVentoMedioPadraoMs. Nothing when the file has no wind column.
std::optional<std::vector<double>> VentoMedido(const AnoMedido& medido, int ano, const DadosAnoClimatico& dados);

// Opens `arquivo`: every year of the program's own file, with the modelled wind of the
// normals recorded beside it; the year `abertura.ano` of a measured file, on the surface
// of `abertura`, with its own wind when it has one.
Resultado<AnosFV> AbreAnosFV(const std::filesystem::path& arquivo, const OpcoesAbertura& abertura);

struct PedidoFV {
  std::filesystem::path arquivo;
  OpcoesAbertura abertura;  // for a measured year
  OpcoesFV sistema;
  std::optional<ConsumoFV> consumo;
};

// AbreAnosFV, then CalculaEnergiaFV; a year refused is named with its file.
Resultado<RelatorioFV> CalculaEnergiaFV(const PedidoFV& pedido);

// The clock of the hourly file: `fusoDado` when given, else the zone of a measured
// year's file (its header's), else the official zone of the state the site lies in
// (the outlines of `pasta`); a site outside every state without a given zone fails
// with the message of LocalDoAno (formatos/local_formato.h).
Resultado<double> FusoDaSaida(const CabecalhoAno& cabecalho, const PastaPrograma& pasta, std::optional<int> fusoDado);

// The column line of the hourly file.
inline constexpr const char* kColunasEnergiaHoraria = "inicio,Energia_CA_Wh";

// The AC energy of every hour of every year on local standard time of zone `fusoHoras`
// (the solar hours moved by the overlap rule, solar/hora_local.h, which keeps each day's
// total): UTF-8, CR LF, kColunasEnergiaHoraria, then one row per hour whose `inicio` is as
// in the plain CSV ("2001-01-01T00:00-03:00", year k of the file being 2000 + k), the
// energy in Wh with two decimals. Written atomically; never over `entrada`.
Status GravaEnergiaHoraria(const RelatorioFV& relatorio, double fusoHoras, const std::filesystem::path& saida,
                           const std::filesystem::path& entrada);

// The column line of the detailed file.
inline constexpr const char* kColunasDetalheFV =
    "ano,mes,dia,hora_solar,TiltDIR_Wh_m2,TiltDIF_Wh_m2,TiltAlb_Wh_m2,CosAng,Temp_C,Vento_m_s,Modificador,"
    "Efetiva_Wh_m2,TCelula_C,CC_Wh,CA_Wh";

// Every step of the chain in every solar hour of the years, as computed: UTF-8, CR LF,
// kColunasDetalheFV, then one row per hour (the hour of solar time that starts at
// `hora_solar`). Written atomically; never over `entrada`.
Status GravaDetalheHorario(const RelatorioFV& relatorio, const std::filesystem::path& saida,
                           const std::filesystem::path& entrada);

}  // namespace quorvant
