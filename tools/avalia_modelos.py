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

With --fixture FILE it also writes the monthly inputs of the two real files (CSV), the
fixture the generation tests use when ../shared is absent.

Only the command line computes statistics; this tool reads its CSV output.
With --curto it runs one seed and 2-year runs and leaves the report in a temporary
folder: the CI check that the tool still runs on the real files.

Usage:
  tools/avalia_modelos.sh [--cli build/bin/quorvant-cli] [--fixture F] [--estacoes] [--curto]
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


def avaliar(cli, arquivo, medias):
    saida = executa(cli, ["avaliar", "--arquivo", arquivo, "--formato", "csv", "--radiacao", lista(medias["radiacao"]),
                          "--tmax", lista(medias["tmax"]), "--tmed", lista(medias["tmed"]),
                          "--tmin", lista(medias["tmin"])])
    valores = {}
    for r in csv.DictReader(io.StringIO(saida)):
        valores[(r["secao"], r["item"], r["coluna"])] = float(r["valor"])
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


# --- Report -------------------------------------------------------------------------

def f3(x):
    return "%.3f" % x


def marca(ok):
    return "sim" if ok else "**não**"


def relatorio(resultados, reais):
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
    p.add_argument("--docs", default=os.path.join(raiz, "docs"))
    p.add_argument("--fixture", help="writes the monthly inputs of the real files to this CSV")
    p.add_argument("--estacoes", action="store_true", help="the temperature of four stations instead")
    p.add_argument("--curto", action="store_true",
                   help="one seed and 2-year runs, the report left in a temporary folder (the CI check)")
    a = p.parse_args()
    global SEMENTES, ANOS
    if a.curto:
        SEMENTES, ANOS = [1], 2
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

        if a.curto:
            a.docs = os.path.join(home, "docs")
            escreve_documentos(a, reais, resultados, fixture)
            return
    escreve_documentos(a, reais, resultados, fixture)


def escreve_documentos(a, reais, resultados, fixture):
    os.makedirs(os.path.join(a.docs, "validacao"), exist_ok=True)
    with open(os.path.join(a.docs, "validacao_modelos.md"), "w", encoding="utf-8") as f:
        f.write(relatorio(resultados, reais) + "\n")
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
