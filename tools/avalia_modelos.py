"""Measures generated climate years against real hourly weather, with the program's own
statistics (quorvant-cli avaliar), for every hourly model.

Real yardsticks: the two typical-year files of ../shared/data/validation (a TMY2 file of
Miami and a TMY3 file of Greensboro; see their README). For each file the tool
- computes the twelve monthly inputs the program takes (mean daily global horizontal
  irradiation; means of the hourly temperature and of the daily largest and smallest
  hourly temperature);
- writes the real year as a climate-year file and evaluates it with `avaliar`;
- generates 10-year runs from those inputs with each model (seeds 1 to 3) and evaluates
  them with `avaliar`;
- writes the comparison to docs/validacao_modelos.md and its figures to docs/validacao/.

With --estacoes it instead measures the hourly temperature of 10-year runs at four
stations of the shipped database (seeds 1 to 3): the largest hourly step, the steps
above 8 degrees, the days with two opposite swings above 4 degrees, the largest step at
midnight and the hours outside the day bounds.

Brazilian yardsticks: the INMET station files of ../shared/data/inmet (a station's years
whose clear-sky envelope the program's quality control (`verificar`) finds reading high
are left out, and named). For each station the monthly inputs (and the humidity and
altitude) come from its sound years; 10-year runs with the default chain, the clear-sky
daily model and the recommended set are compared with the measured daily clearness p99,
the share of days above 0.7 and the largest hourly GHI, and the monthly means with the
inputs. For São Paulo, the annual GHI of the sound years gives the measured interannual
CV and its 90 % confidence interval, against 20-year runs with the interannual option.
The direct/diffuse split is measured against SONDA (bench/valida_separacao, see
docs/validacao_separacao.md); its figures are quoted in the report.

With --fixture FILE it also writes the monthly inputs of the two real files (CSV), the
fixture the generation tests use when ../shared is absent.

Only the command line computes statistics; this tool reads its CSV output.
With --curto it runs one seed and 2-year runs and leaves the report in a temporary
folder: the CI check that the tool still runs on the real files.

The climate's character (the humid tropics' clear days, the dry climates' dark days, the
hour of the daily maximum, calms, synoptic humidity, dew-point steps, pressure spread) is
measured by tools/avalia_clima.py on the INMET 2024 files and appended to the report; with
--clima only that part runs and prints.

Usage:
  tools/avalia_modelos.sh [--cli build/bin/quorvant-cli] [--fixture F] [--estacoes] [--clima] [--curto]
"""
import argparse
import csv
import io
import math
import os
import shutil
import subprocess
import sys
import tempfile

MODELOS = [("padrao", "padrao"), ("autorregressivo", "padrao"), ("padrao", "persistente"),
           ("autorregressivo", "persistente")]
SEMENTES = [1, 2, 3]
ANOS = 10
DIAS_NO_MES = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
MESES = ["Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"]

# The bands the options must meet on both real files.
FAIXA_RESIDUO = (0.35, 0.55)
MINIMO_TEMP_DIARIA = 0.55
TOLERANCIA_TMED = 0.1
TOLERANCIA_AMPLITUDE = 0.05


# --- Real files -------------------------------------------------------------------

def le_tmy2(caminho):
    """TMY2 fixed columns (NREL/TP-463-7668): hour-ending local standard time."""
    with open(caminho, encoding="latin-1") as f:
        linhas = f.read().splitlines()
    c = linhas[0]
    lat = int(c[39:41]) + int(c[42:44]) / 60.0
    if c[37] == "S":
        lat = -lat
    lon = int(c[47:50]) + int(c[51:53]) / 60.0  # degrees west, the program's sign
    if c[45] == "E":
        lon = -lon
    horas = []
    for s in linhas[1:]:
        if not s.strip():
            continue
        horas.append({"mes": int(s[3:5]), "dia": int(s[5:7]), "hora": int(s[7:9]) - 1,
                      "etr": float(s[9:13]), "ghi": float(s[17:21]), "dhi": float(s[29:33]),
                      "t": float(s[67:71]) / 10.0})
    return {"nome": c[7:29].strip().title(), "lat": lat, "lon": lon, "horas": horas}


def le_tmy3(caminho):
    """TMY3 CSV (NREL/TP-581-43156): a site line, a header line, hour-ending records."""
    with open(caminho, encoding="latin-1", newline="") as f:
        site = next(csv.reader([f.readline()]))
        leitor = csv.DictReader(f)
        horas = []
        for r in leitor:
            mes, dia = int(r["Date (MM/DD/YYYY)"][0:2]), int(r["Date (MM/DD/YYYY)"][3:5])
            horas.append({"mes": mes, "dia": dia, "hora": int(r["Time (HH:MM)"][0:2]) - 1,
                          "etr": float(r["ETR (W/m^2)"]), "ghi": float(r["GHI (W/m^2)"]),
                          "dhi": float(r["DHI (W/m^2)"]), "t": float(r["Dry-bulb (C)"])})
    return {"nome": site[1].strip().title(), "lat": float(site[4]), "lon": -float(site[5]), "horas": horas}


def medias_mensais(horas):
    """The program's twelve inputs: kWh/m2 per day, and degrees Celsius."""
    rad, tmax, tmed, tmin = [], [], [], []
    for m in range(1, 13):
        do_mes = [h for h in horas if h["mes"] == m]
        dias = {}
        for h in do_mes:
            dias.setdefault(h["dia"], []).append(h)
        n = len(dias)
        rad.append(math.fsum(h["ghi"] for h in do_mes) / 1000.0 / n)
        tmed.append(math.fsum(h["t"] for h in do_mes) / len(do_mes))
        tmax.append(math.fsum(max(h["t"] for h in d) for d in dias.values()) / n)
        tmin.append(math.fsum(min(h["t"] for h in d) for d in dias.values()) / n)
    return {"radiacao": rad, "tmax": tmax, "tmed": tmed, "tmin": tmin}


def escreve_met(real, caminho):
    """The real year as a climate-year file of the generated layout (surface columns 0)."""
    linhas = ["Num_anos=1,Nome=%s (medido),Azimute=0,Inclinação=0,Latitude=%.2f,Longitude=%.2f"
              % (real["nome"], real["lat"], real["lon"]),
              "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb"]
    for h in sorted(real["horas"], key=lambda h: (h["mes"], h["dia"], h["hora"])):
        # Real files hold hours a climate-year file cannot: diffuse above global (110
        # hours of the Miami file), missing values written as negative numbers. Global and
        # diffuse are clipped to 0..2000 W/m2 and the diffuse to the global, so the direct
        # part is never negative.
        glo = min(max(int(h["ghi"]), 0), 2000)
        dif = min(max(int(h["dhi"]), 0), glo)
        linhas.append("1,%d,%d,%d,%d,%d,%d,%d,0,0,0,0,%d,0,0,0" % (
            h["mes"], h["dia"], h["hora"], min(max(int(h["etr"]), 0), 2000), glo, glo - dif, dif,
            round(h["t"] * 10)))
    with open(caminho, "w", encoding="latin-1", newline="") as f:
        f.write("\r\n".join(linhas) + "\r\n")


# --- The command line ---------------------------------------------------------------

def lista(valores):
    return ",".join("%.4f" % v for v in valores)


def executa(cli, args):
    r = subprocess.run([cli] + args, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("avalia_modelos: %s %s falhou: %s" % (os.path.basename(cli), " ".join(args[:1]), r.stderr.strip()))
    return r.stdout


def avaliar(cli, arquivo, medias, lerMedias=False, extra=()):
    """avaliar's figures; with lerMedias, of the file alone, plus its own monthly means
    under the keys radiacao, tmax, tmed, tmin. `extra`: further options (a CSV's position)."""
    entradas = list(extra) if lerMedias else ["--radiacao", lista(medias["radiacao"]), "--tmax", lista(medias["tmax"]),
                                     "--tmed", lista(medias["tmed"]), "--tmin", lista(medias["tmin"])]
    saida = executa(cli, ["avaliar", "--arquivo", arquivo, "--formato", "csv"] + entradas)
    valores = {}
    for r in csv.DictReader(io.StringIO(saida)):
        if r["valor"] != "":
            valores[(r["secao"], r["item"], r["coluna"])] = float(r["valor"])
    if lerMedias:
        for chave, coluna in (("radiacao", "glo"), ("tmax", "tmax"), ("tmed", "tmed"), ("tmin", "tmin")):
            valores[chave] = [valores[("mensal", str(m), coluna)] for m in range(1, 13)]
    return valores


def gerar(cli, home, args, horario, temperatura, semente):
    """The default chain is asked for without model options, so the tool also measures
    programs older than the options."""
    modelos = []
    if horario != "padrao":
        modelos += ["--modelo-horario", horario]
    if temperatura != "padrao":
        modelos += ["--modelo-temperatura", temperatura]
    saida = executa(cli, ["gerar", "--home", home, "--anos", str(ANOS), "--semente", str(semente)] + modelos + args)
    return saida.strip()


def resumo(v):
    """The figures compared with the bands, from one avaliar output."""
    tmed = [v[("mensal", str(m), "tmed")] - v[("mensal", str(m), "tmed_entrada")] for m in range(1, 13)]
    amplitude = [v[("mensal", str(m), "amplitude")] / v[("mensal", str(m), "amplitude_entrada")] - 1
                 for m in range(1, 13)]
    return {"residuo": v[("persistencia", "residuo_horario", "valor")],
            "residuo_desvio": v[("persistencia", "residuo_horario_desvio", "valor")],
            "kt_diario": v[("persistencia", "kt_diario", "valor")],
            "temp_diaria": v[("persistencia", "temp_diaria", "valor")],
            "tmed": tmed, "amplitude": amplitude,
            "desvio_diario": sum(v[("mensal", str(m), "desvio_diario")] for m in range(1, 13)) / 12,
            "maior_passo": v[("temperatura", "maior_passo", "valor")],
            "glo": [v[("mensal", str(m), "glo")] / v[("mensal", str(m), "glo_entrada")] - 1 for m in range(1, 13)],
            "histograma": [v[("kt_diario", "%.2f-%.2f" % (c * 0.05, (c + 1) * 0.05), "fracao")] for c in range(20)]}


# --- INMET stations -----------------------------------------------------------------

# The goals of the clear-sky daily model, against each station's measured year(s).
META_P99 = 0.04          # daily clearness p99, absolute
META_ACIMA_07 = 3.0      # share of days above 0.7, percentage points
META_GLO_MAXIMA = 0.08   # largest hourly GHI, fraction of the measured
TOLERANCIA_GLO_MENSAL = 0.03  # monthly mean GHI against the input (the quality view's bar)
MODELOS_INMET = [("padrao", []), ("ceu-claro", ["--modelo-diario", "ceu-claro"]),
                 ("recomendados", ["--modelos", "recomendados"])]
ANOS_INTERANUAL = 20


def le_inmet(caminho):
    """Metadata and the monthly mean relative humidity of an INMET file."""
    with open(caminho, encoding="latin-1") as f:
        linhas = f.read().splitlines()
    meta = {}
    for l in linhas[:8]:
        partes = l.split(";")
        meta[partes[0].split(" ")[0].rstrip(":").upper()] = partes[1] if len(partes) > 1 else ""
    numero = lambda t: float(t.replace(",", ".")) if t.strip() not in ("", "-9999") else None
    cabecalho = linhas[8].split(";")
    iu = next(i for i, c in enumerate(cabecalho) if c.upper().startswith("UMIDADE RELATIVA DO AR"))
    soma, n = [0.0] * 12, [0] * 12
    for l in linhas[9:]:
        c = l.split(";")
        if len(c) <= iu:
            continue
        u = numero(c[iu])
        if u is None or not 0 < u <= 100:
            continue
        m = int(c[0][5:7]) - 1
        soma[m] += u
        n[m] += 1
    return {"codigo": meta.get("CODIGO"), "nome": next((v for k, v in meta.items() if k.startswith("ESTA")), "").title(),
            "lat": numero(meta["LATITUDE"]), "lon": -numero(meta["LONGITUDE"]), "alt": numero(meta["ALTITUDE"]),
            "urel": [soma[m] / n[m] if n[m] else 0.0 for m in range(12)]}


def sensor_alto(cli, arquivo):
    """A year whose clear-sky envelope reads high in half its months or more: a faulty
    sensor (one month at the bound is left in)."""
    for linha in executa(cli, ["verificar", "--arquivo", arquivo]).splitlines():
        if "SINAL: envelope de céu claro acima" in linha:
            meses = linha.split(" em ", 1)[1].split(":", 1)[0]
            return len(meses.split(",")) >= 6
    return False


def radiacao_resumo(v):
    extra = {k: v[k] for k in ("radiacao", "tmax", "tmed", "tmin") if k in v}
    dias = sum(v[("kt_diario", "%.2f-%.2f" % (c * 0.05, (c + 1) * 0.05), "dias")] for c in range(20))
    return {"p99": v[("kt_diario", "p99", "fracao")], "acima": v[("kt_diario", "acima_0.70", "fracao")],
            "dias": dias, "glo_max": v[("radiacao_horaria", "glo_maxima", "valor")],
            "glo_mensal": [v[("mensal", str(m), "glo")] for m in range(1, 13)],
            "anos": [v[("anos", str(a), "glo")] for a in range(1, 200) if ("anos", str(a), "glo") in v]} | extra


def cv(valores):
    n = len(valores)
    media = sum(valores) / n
    return math.sqrt(sum((x - media) ** 2 for x in valores) / (n - 1)) / media


# Chi-square quantiles (5 % and 95 %) for 1..9 degrees of freedom: the 90 % interval of a CV.
QUI2 = {1: (0.00393, 3.841), 2: (0.103, 5.991), 3: (0.352, 7.815), 4: (0.711, 9.488), 5: (1.145, 11.070),
        6: (1.635, 12.592), 7: (2.167, 14.067), 8: (2.733, 15.507), 9: (3.325, 16.919)}


def sonda_csv(origem, destino):
    """The SONDA hourly means (UTC hours) as the program's plain CSV on UTC-3, with the
    station's metadata (the files carry no position: about -22.69, -45.01, 574 m)."""
    horas = []
    with open(origem, encoding="utf-8") as f:
        linhas = [l for l in f if not l.startswith("#")]
    for r in csv.DictReader(linhas):
        ghi = float(r["ghi_wm2"]) if int(r["n_ghi"]) > 0 else 0.0
        dhi = float(r["dhi_wm2"]) if int(r["n_dhi"]) > 0 else 0.0
        glo = max(ghi, 0.0)
        dif = min(max(dhi, 0.0), glo)
        horas.append((glo, dif, float(r["t_c"]) if int(r["n_t"]) > 0 else None,
                      float(r["rh_pct"]) if int(r["n_rh"]) > 0 else None))
    # Missing temperatures and humidities take the hour before (a few short gaps).
    for i in range(len(horas)):
        g, d, t, u = horas[i]
        horas[i] = (g, d, t if t is not None else horas[i - 1][2], u if u is not None else horas[i - 1][3])
    horas = horas[3:] + horas[:3]  # UTC to UTC-3, the year taken as cyclic
    saida = ["inicio,GLO_Wh_m2,DIR_Wh_m2,DIF_Wh_m2,Temp_C,URel_pct"]
    soma, n = [0.0] * 12, [0] * 12
    i = 0
    for m in range(12):
        for d in range(DIAS_NO_MES[m]):
            for h in range(24):
                g, dif, t, u = horas[i]
                saida.append("2017-%02d-%02dT%02d:00-03:00,%.1f,%.1f,%.1f,%.1f,%.0f" % (
                    m + 1, d + 1, h, g, g - dif, dif, t, min(max(u, 0), 100)))
                soma[m] += u
                n[m] += 1
                i += 1
    with open(destino, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(saida) + "\r\n")
    return {"codigo": "SONDA", "nome": "Cachoeira Paulista (SONDA)", "lat": -22.69, "lon": 45.01, "alt": 574.0,
            "urel": [soma[m] / n[m] for m in range(12)], "posicao": ["--latitude", "-22.69", "--longitude", "45.01"]}


def inmet(cli, home, pasta, sonda=None):
    """Measured and generated figures of every station of `pasta`, and of the SONDA
    hourly file `sonda` when given."""
    estacoes, excluidos = {}, []
    if sonda and os.path.isfile(sonda):
        destino = os.path.join(home, "sonda_cpa_2017.csv")
        estacoes["SONDA"] = [(destino, sonda_csv(sonda, destino))]
    for arquivo in sorted(os.listdir(pasta)):
        if not arquivo.upper().endswith(".CSV"):
            continue
        caminho = os.path.join(pasta, arquivo)
        if sensor_alto(cli, caminho):
            excluidos.append(arquivo)
            continue
        meta = le_inmet(caminho)
        estacoes.setdefault(meta["codigo"], []).append((caminho, meta))
    saida = {}
    for codigo, anos in estacoes.items():
        meta = anos[0][1]
        medidos = [radiacao_resumo(avaliar(cli, c, None, lerMedias=True, extra=m.get("posicao", [])))
                   for c, m in anos]
        medias = {k: [sum(x[k][m] for x in medidos) / len(medidos) for m in range(12)]
                  for k in ("radiacao", "tmax", "tmed", "tmin")}
        urel = [sum(a[1]["urel"][m] for a in anos) / len(anos) for m in range(12)]
        medido = {"p99": sum(x["p99"] for x in medidos) / len(medidos),
                  "acima": sum(x["acima"] * x["dias"] for x in medidos) / sum(x["dias"] for x in medidos),
                  "glo_max": max(x["glo_max"] for x in medidos),
                  "totais": [x["anos"][0] for x in medidos],
                  "anos": [os.path.basename(c) for c, _ in anos]}
        args = ["--latitude", "%.2f" % meta["lat"], "--longitude", "%.2f" % meta["lon"], "--nome", meta["nome"],
                "--radiacao", lista(medias["radiacao"]), "--tmax", lista(medias["tmax"]),
                "--tmed", lista(medias["tmed"]), "--tmin", lista(medias["tmin"]),
                "--urel", ",".join("%.0f" % u for u in urel), "--altitude", "%.0f" % meta["alt"]]
        gerados = {}
        for nome, opcoes in MODELOS_INMET:
            gerados[nome] = []
            for semente in SEMENTES:
                arquivo = executa(cli, ["gerar", "--home", home, "--anos", str(ANOS), "--semente", str(semente)] +
                                  opcoes + args).strip()
                gerados[nome].append(radiacao_resumo(avaliar(cli, arquivo, medias)) | {"entrada": medias["radiacao"]})
        interanual = []
        if len(anos) >= 3:
            for semente in SEMENTES:
                for opcoes in ([], ["--variabilidade-interanual"], ["--modelos", "recomendados"]):
                    arquivo = executa(cli, ["gerar", "--home", home, "--anos", str(ANOS_INTERANUAL if not a_curto()
                                                                                    else ANOS),
                                            "--semente", str(semente)] + opcoes + args).strip()
                    interanual.append((" ".join(opcoes) or "padrao", semente,
                                       cv(radiacao_resumo(avaliar(cli, arquivo, medias))["anos"])))
        saida[meta["nome"]] = {"medido": medido, "gerados": gerados, "interanual": interanual, "meta": meta}
    return saida, excluidos


CURTO = [False]


def a_curto():
    return CURTO[0]


def relatorio_inmet(inmet_saida, excluidos):
    out = ["## Estações do INMET e o SONDA", "",
           "Arquivos de `../shared/data/inmet/` e as médias horárias do SONDA em Cachoeira Paulista (2017,",
           "`../shared/data/sonda/CPA_2017_hourly.csv`, passadas ao CSV do programa). A separação direta/difusa",
           "(`--modelo-difuso brl`, também nos recomendados) é medida contra a direta e a difusa do SONDA em",
           "[validacao_separacao.md](validacao_separacao.md). Anos que o controle de qualidade (`quorvant-cli verificar`)",
           "acusa com o envelope de céu claro alto ficam de fora: %s." % (", ".join(excluidos) or "nenhum"),
           "Entradas: as médias mensais dos anos sãos (radiação, temperaturas, umidade) e a altitude da",
           "estação; `gerar --anos %d`, sementes %s. Metas do modelo diário de céu claro: p99 do Kt diário"
           % (ANOS, ", ".join(map(str, SEMENTES))),
           "a até %s do medido; dias acima de 0,7 a até %.0f pontos; maior GHI horária a até %d %% da"
           % (("%.2f" % META_P99).replace(".", ","), META_ACIMA_07, round(100 * META_GLO_MAXIMA)),
           "medida; médias mensais de GLO a até %d %% da entrada (a faixa da janela Qualidade)."
           % round(100 * TOLERANCIA_GLO_MENSAL), "",
           "| Estação | Modelo | p99 Kt diário | Dias Kt > 0,7 (%) | Maior GHI horária (W/m²) "
           "| Maior desvio mensal de GLO | Metas |",
           "|---|---|---|---|---|---|---|"]
    for nome, r in inmet_saida.items():
        m = r["medido"]
        out.append("| %s (%d ano%s) | medido | %.3f | %.1f | %.0f | — | — |" % (
            nome, len(m["anos"]), "s" if len(m["anos"]) > 1 else "", m["p99"], m["acima"], m["glo_max"]))
        for modelo, _ in MODELOS_INMET:
            rs = r["gerados"][modelo]
            desvios = [max((g / e - 1 for g, e in zip(x["glo_mensal"], x["entrada"])), key=abs) for x in rs]
            ok_p99 = all(abs(x["p99"] - m["p99"]) <= META_P99 for x in rs)
            ok_acima = all(abs(x["acima"] - m["acima"]) <= META_ACIMA_07 for x in rs)
            ok_max = all(abs(x["glo_max"] / m["glo_max"] - 1) <= META_GLO_MAXIMA for x in rs)
            ok_mes = all(abs(d) <= TOLERANCIA_GLO_MENSAL for d in desvios)
            falhas = [t for t, ok in (("p99", ok_p99), ("dias > 0,7", ok_acima), ("GHI máx.", ok_max),
                                      ("médias", ok_mes)) if not ok]
            out.append("| | %s | %s | %s | %s | %s | %s |" % (
                modelo, " / ".join("%.3f" % x["p99"] for x in rs), " / ".join("%.1f" % x["acima"] for x in rs),
                " / ".join("%.0f" % x["glo_max"] for x in rs), " / ".join("%+.1f %%" % (100 * d) for d in desvios),
                "todas" if not falhas else "**fora: %s**" % ", ".join(falhas)))
    out.append("")
    for nome, r in inmet_saida.items():
        if not r["interanual"]:
            continue
        m = r["medido"]
        n = len(m["totais"])
        c = cv(m["totais"])
        lo, hi = QUI2[n - 1]
        out += ["### Variabilidade interanual: %s" % nome, "",
                "Totais anuais de GLO dos %d anos sãos: %s kWh/m²; CV %.1f %% (IC 90 %% %.1f–%.1f %%, pela lei"
                % (n, ", ".join("%.0f" % t for t in m["totais"]), 100 * c, 100 * c * math.sqrt((n - 1) / hi),
                   100 * c * math.sqrt((n - 1) / lo)),
                "qui-quadrado com %d graus de liberdade); a literatura dá 4–6 %% para GLO. Gerado (%d anos):"
                % (n - 1, ANOS_INTERANUAL if not a_curto() else ANOS), ""]
        for opcoes in sorted({x[0] for x in r["interanual"]}):
            out.append("- %s: CV %s %%" % (opcoes, " / ".join(
                "%.1f" % (100 * x[2]) for x in r["interanual"] if x[0] == opcoes)))
        out.append("")
    return out


# --- Report -------------------------------------------------------------------------

def f3(x):
    return "%.3f" % x


def marca(ok):
    return "sim" if ok else "**não**"


def relatorio(resultados, reais, inmet_saida=None, excluidos=()):
    """Markdown text of the comparison (UTF-8)."""
    out = ["# Anos gerados comparados com anos medidos", "",
           "Gerado por `tools/avalia_modelos.sh` (não editar à mão). Para cada arquivo medido de",
           "`../shared/data/validation/` as doze médias mensais de entrada (radiação, Tmáx, Tméd, Tmín)",
           "foram calculadas do próprio arquivo; com elas, `quorvant-cli gerar --anos %d` com as" % ANOS,
           "sementes %s e cada modelo; as estatísticas são de `quorvant-cli avaliar`." % ", ".join(map(str, SEMENTES)),
           "",
           "Faixas exigidas das opções: lag-1 do resíduo horário de kt entre %.2f e %.2f (modelo horário" % FAIXA_RESIDUO,
           "autorregressivo); lag-1 da temperatura média diária ≥ %.2f, média mensal de T a até %.1f °C da" % (
               MINIMO_TEMP_DIARIA, TOLERANCIA_TMED),
           "entrada e amplitude diária média a até %d %% de Tmáx − Tmín em todo mês (modelo de temperatura" % round(
               TOLERANCIA_AMPLITUDE * 100),
           "persistente). Valores por semente, separados por barras.", "",
           "A separação direta/difusa (`--modelo-difuso brl`) é comparada com a global, a direta e a difusa",
           "medidas pelo SONDA em Cachoeira Paulista em [validacao_separacao.md](validacao_separacao.md).", ""]
    for nome, real in reais.items():
        r = resumo(real)
        out += ["## %s" % nome, "",
                "| Modelo (horário / temperatura) | Lag-1 resíduo horário | Lag-1 Kt diário | Lag-1 T diária "
                "| Maior desvio de Tméd mensal (°C) | Maior desvio da amplitude mensal | Desvio diário (°C) "
                "| Maior passo horário (°C) |",
                "|---|---|---|---|---|---|---|---|",
                "| medido | %s | %s | %s | — | — | %.2f | %.1f |" % (
                    f3(r["residuo"]), f3(r["kt_diario"]), f3(r["temp_diaria"]), r["desvio_diario"], r["maior_passo"])]
        for horario, temperatura in MODELOS:
            rs = [resumo(v) for v in resultados[(nome, horario, temperatura)]]
            def junta(chave, fmt=f3):
                return " / ".join(fmt(x[chave]) for x in rs)
            def maior(chave, fmt):
                return " / ".join(fmt(max(x[chave], key=abs)) for x in rs)
            out.append("| %s / %s | %s | %s | %s | %s | %s | %s | %s |" % (
                horario, temperatura, junta("residuo"), junta("kt_diario"), junta("temp_diaria"),
                maior("tmed", lambda x: "%+.2f" % x), maior("amplitude", lambda x: "%+.1f %%" % (100 * x)),
                junta("desvio_diario", lambda x: "%.2f" % x), junta("maior_passo", lambda x: "%.1f" % x)))
        out.append("")
        out.append("Faixas das opções neste arquivo:")
        out.append("")
        for horario, temperatura in MODELOS:
            rs = [resumo(v) for v in resultados[(nome, horario, temperatura)]]
            linhas = []
            if horario == "autorregressivo":
                ok = all(FAIXA_RESIDUO[0] <= x["residuo"] <= FAIXA_RESIDUO[1] for x in rs)
                linhas.append("resíduo horário na faixa: %s" % marca(ok))
            if temperatura == "persistente":
                linhas.append("lag-1 T diária ≥ %.2f: %s" % (MINIMO_TEMP_DIARIA, marca(
                    all(x["temp_diaria"] >= MINIMO_TEMP_DIARIA for x in rs))))
                linhas.append("Tméd mensal a até %.1f °C: %s" % (TOLERANCIA_TMED, marca(
                    all(abs(d) <= TOLERANCIA_TMED for x in rs for d in x["tmed"]))))
                linhas.append("amplitude a até %d %%: %s" % (round(100 * TOLERANCIA_AMPLITUDE), marca(
                    all(abs(d) <= TOLERANCIA_AMPLITUDE for x in rs for d in x["amplitude"]))))
            if linhas:
                out.append("- %s / %s: %s." % (horario, temperatura, "; ".join(linhas)))
        out += ["", "![%s](validacao/%s.svg)" % (nome, nome_arquivo(nome)), ""]
    if inmet_saida:
        out += relatorio_inmet(inmet_saida, excluidos)
    return "\n".join(out)


def nome_arquivo(nome):
    return "".join(c.lower() if c.isalnum() else "_" for c in nome).strip("_")


def figura(nome, real, resultados, destino):
    import matplotlib
    matplotlib.use("svg")
    matplotlib.rcParams["svg.hashsalt"] = "quorvant"
    matplotlib.rcParams["svg.fonttype"] = "none"
    import matplotlib.pyplot as plt

    r = resumo(real)
    fig, eixos = plt.subplots(1, 3, figsize=(13, 3.8))
    rotulos = ["medido"] + ["%s/\n%s" % m for m in MODELOS]
    cores = ["#444444", "#1f77b4", "#ff7f0e", "#2ca02c", "#d62728"]

    def pontos(eixo, chave, titulo, faixa=None, minimo=None):
        eixo.scatter([0, 0, 0], [r[chave]] * 3, color=cores[0], s=30)
        for i, modelo in enumerate(MODELOS, start=1):
            valores = [resumo(v)[chave] for v in resultados[(nome,) + modelo]]
            eixo.scatter([i] * len(valores), valores, color=cores[i], s=30)
        if faixa:
            eixo.axhspan(faixa[0], faixa[1], color="#dddddd", zorder=0)
        if minimo is not None:
            eixo.axhspan(minimo, 1.0, color="#dddddd", zorder=0)
        eixo.set_xticks(range(len(rotulos)))
        eixo.set_xticklabels(rotulos, fontsize=7)
        eixo.set_title(titulo, fontsize=9)

    pontos(eixos[0], "residuo", "Lag-1 do resíduo horário de kt", faixa=FAIXA_RESIDUO)
    pontos(eixos[1], "temp_diaria", "Lag-1 da temperatura média diária", minimo=MINIMO_TEMP_DIARIA)
    eixos[1].set_ylim(0, 1)
    eixo = eixos[2]
    largura = 0.05
    centros = [c * largura + largura / 2 for c in range(20)]
    eixo.plot(centros, r["histograma"], color=cores[0], label="medido", linewidth=2)
    for i, modelo in enumerate(MODELOS, start=1):
        media = [sum(resumo(v)["histograma"][c] for v in resultados[(nome,) + modelo]) / len(SEMENTES)
                 for c in range(20)]
        eixo.plot(centros, media, color=cores[i], label="%s/%s" % modelo, linewidth=1)
    eixo.set_title("Distribuição do Kt diário (% dos dias)", fontsize=9)
    eixo.legend(fontsize=6)
    fig.suptitle(nome, fontsize=10)
    fig.tight_layout()
    fig.savefig(destino, metadata={"Date": None})
    plt.close(fig)


# --- Stations -----------------------------------------------------------------------

ESTACOES = ["CURITIBA", "SAO JOAQUIM", "PORTO ALEGRE", "BAGE"]


def estacoes(cli, home):
    posicoes = {}
    for linha in executa(cli, ["estacoes", "--home", home]).splitlines():
        partes = next(csv.reader([linha]))
        posicoes[partes[0]] = (partes[1], partes[2])
    print("estação,semente,maior_passo,passos_acima_8,dias_oscilacao,maior_passo_meia_noite,horas_fora_limites,"
          "glo_etrh,dif_glo,dir_dif_glo")
    for nome in ESTACOES:
        lat, lon = posicoes[nome]
        local = executa(cli, ["local", "--home", home, "--latitude", lat, "--longitude", lon,
                              "--fonte", "interpolacao"]).splitlines()[1:]
        colunas = list(zip(*[l.split(",") for l in local]))
        medias = {"radiacao": list(map(float, colunas[1])), "tmax": list(map(float, colunas[2])),
                  "tmed": list(map(float, colunas[3])), "tmin": list(map(float, colunas[4]))}
        for semente in SEMENTES:
            arquivo = gerar(cli, home, ["--estacao", nome], "padrao", "padrao", semente)
            v = avaliar(cli, arquivo, medias)
            t = lambda item: v[("temperatura", item, "valor")]
            h = lambda item: v[("limites", item, "horas")]
            print("%s,%d,%.1f,%d,%d,%.1f,%d,%d,%d,%d" % (
                nome, semente, t("maior_passo"), t("passos_grandes"), t("dias_oscilacao"),
                t("maior_passo_meia_noite"), h("temp_limites"), h("glo_etrh"), h("dif_glo"), h("dir_dif_glo")))


# --- Main ---------------------------------------------------------------------------

def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--cli", default=os.path.join(raiz, "build", "bin", "quorvant-cli"))
    p.add_argument("--fontes", default=os.path.join(raiz, "..", "shared", "data", "validation"))
    p.add_argument("--inmet", default=os.path.join(raiz, "..", "shared", "data", "inmet"))
    p.add_argument("--sonda", default=os.path.join(raiz, "..", "shared", "data", "sonda", "CPA_2017_hourly.csv"))
    p.add_argument("--inmet2024", default=os.path.join(raiz, "..", "shared", "data", "inmet2024"))
    p.add_argument("--clima", action="store_true",
                   help="only the climate's character (tools/avalia_clima.py), the report to the output")
    p.add_argument("--docs", default=os.path.join(raiz, "docs"))
    p.add_argument("--fixture", help="writes the monthly inputs of the real files to this CSV")
    p.add_argument("--estacoes", action="store_true", help="the temperature of four stations instead")
    p.add_argument("--so-inmet", action="store_true", help="only the INMET stations, the report to the output")
    p.add_argument("--curto", action="store_true",
                   help="one seed and 2-year runs, the report left in a temporary folder (the CI check)")
    a = p.parse_args()
    global SEMENTES, ANOS
    if a.curto:
        SEMENTES, ANOS = [1], 2
        CURTO[0] = True
    cli = os.path.abspath(a.cli)
    if not os.access(cli, os.X_OK):
        sys.exit("avalia_modelos: %s não existe (compile com cmake --build build)" % cli)

    with tempfile.TemporaryDirectory() as temporaria:
        # A copy of the shipped program folder: the generation needs its VELTAR.ini,
        # station database and matrices.
        home = os.path.join(temporaria, "programa")
        shutil.copytree(os.path.join(raiz, "programa"), home)
        if a.estacoes:
            estacoes(cli, home)
            return
        if a.clima:
            import avalia_clima
            print(avalia_clima.relatorio(*avalia_clima.avalia(cli, home, a.inmet2024, a.curto, a.sonda)))
            return
        if a.so_inmet:
            print("\n".join(relatorio_inmet(*inmet(cli, home, a.inmet, a.sonda))))
            return
        if not os.path.isdir(a.fontes):
            print("avalia_modelos: arquivos medidos ausentes (%s); nada a comparar." % a.fontes)
            return
        sitios = [le_tmy2(os.path.join(a.fontes, "12839.tm2")), le_tmy3(os.path.join(a.fontes, "723170TYA.CSV"))]
        reais, resultados, fixture = {}, {}, []
        for real in sitios:
            nome = real["nome"]
            medias = medias_mensais(real["horas"])
            arquivo_real = os.path.join(home, nome_arquivo(nome) + ".met")
            escreve_met(real, arquivo_real)
            reais[nome] = avaliar(cli, arquivo_real, medias)
            args = ["--latitude", "%.2f" % real["lat"], "--longitude", "%.2f" % real["lon"], "--nome", nome,
                    "--radiacao", lista(medias["radiacao"]), "--tmax", lista(medias["tmax"]),
                    "--tmed", lista(medias["tmed"]), "--tmin", lista(medias["tmin"])]
            for horario, temperatura in MODELOS:
                resultados[(nome, horario, temperatura)] = [
                    avaliar(cli, gerar(cli, home, args, horario, temperatura, s), medias) for s in SEMENTES]
            for m in range(12):
                fixture.append([nome, "%.2f" % real["lat"], "%.2f" % real["lon"], m + 1] +
                               ["%.4f" % medias[k][m] for k in ("radiacao", "tmax", "tmed", "tmin")])

        inmet_saida, excluidos = {}, []
        if os.path.isdir(a.inmet):
            inmet_saida, excluidos = inmet(cli, home, a.inmet, a.sonda)
        clima = None
        if os.path.isdir(a.inmet2024):
            import avalia_clima
            clima = avalia_clima.relatorio(*avalia_clima.avalia(cli, home, a.inmet2024, a.curto, a.sonda))
        if a.curto:
            a.docs = os.path.join(home, "docs")
            escreve_documentos(a, reais, resultados, fixture, inmet_saida, excluidos, clima)
            return
    escreve_documentos(a, reais, resultados, fixture, inmet_saida, excluidos, clima)


def escreve_documentos(a, reais, resultados, fixture, inmet_saida=None, excluidos=(), clima=None):
    os.makedirs(os.path.join(a.docs, "validacao"), exist_ok=True)
    with open(os.path.join(a.docs, "validacao_modelos.md"), "w", encoding="utf-8") as f:
        f.write(relatorio(resultados, reais, inmet_saida, excluidos) + "\n")
        if clima:
            f.write("\n" + clima + "\n")
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        if a.curto:  # the short check measures the statistics; the figures need matplotlib
            print("avalia_modelos: matplotlib ausente; figuras omitidas")
            return
        raise
    for nome, real in reais.items():
        figura(nome, real, resultados, os.path.join(a.docs, "validacao", nome_arquivo(nome) + ".svg"))
    if a.fixture:
        with open(a.fixture, "w", encoding="utf-8", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["local", "latitude", "longitude", "mes", "radiacao", "tmax", "tmed", "tmin"])
            w.writerows(fixture)
    print("avalia_modelos: %s e as figuras em %s" % (os.path.join(a.docs, "validacao_modelos.md"),
                                                    os.path.join(a.docs, "validacao")))


if __name__ == "__main__":
    main()
