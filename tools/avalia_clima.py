"""Measures the climate's own character of generated years against measured ones: the
rows of docs/validacao_modelos.md's section "O caráter do clima" (see that page).

Part A, INMET 2024 files (../shared/data/inmet2024, each instrument checked by
tools/clima_inmet.py): every file whose pyranometer, thermometer, hygrometer and
anemometer all pass becomes a station of a copy of the database through `importar` (its
monthly means and the other normals the file gives: wind, pressure, dew point, altitude);
`gerar --estacao` makes a year with the default chain and with `--modelos recomendados`,
`converter --formato csv` writes it on the local clock, and the same statistics are taken
of the measured and of the generated hours.

Part B, the synoptic-hour humidity: for every station of the database with the three
synoptic normals, a year of each chain from `--estacao`, and its mean humidity at 12, 18
and 24 UTC against the normals.

Usage: tools/avalia_modelos.sh --clima [--curto]   (the report to the standard output)
"""
import csv
import glob
import math
import os
import sqlite3
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import clima_inmet  # noqa: E402

CONJUNTOS = [("padrao", []), ("recomendados", ["--modelos", "recomendados"])]
MESES = ["Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
         "Outubro", "Novembro", "Dezembro"]


class FalhaComando(Exception):
    pass


def executa(cli, args):
    r = subprocess.run([cli] + args, capture_output=True, text=True)
    if r.returncode != 0:
        raise FalhaComando("avalia_clima: %s falhou: %s" % (" ".join(args[:3]), r.stderr.strip()))
    return r.stdout


def gera_csv(cli, home, args, semente, anos=1):
    executa(cli, ["gerar", "--home", home, "--anos", str(anos), "--semente", str(semente)] + args)
    saida = os.path.join(home, "ano.csv")
    msg = executa(cli, ["converter", "--home", home, "--formato", "csv", "--saida", saida])
    fuso = -3
    if "UTC" in msg:
        fuso = int(msg.split("UTC")[1].split(",")[0].split(")")[0])
    with open(saida, encoding="latin-1") as f:
        linhas = list(csv.DictReader(f))
    col = lambda k: np.array([float(r[k]) for r in linhas])
    meses = np.array([int(r["inicio"][5:7]) for r in linhas])
    return {"glo": col("GLO_Wh_m2"), "etrh": col("ETRH_Wh_m2"), "t": col("Temp_C"), "td": col("TOrvalho_C"),
            "ur": col("URel_pct"), "v": col("Vento_m_s"), "p": col("Pressao_hPa"), "mes": meses, "fuso": fuso}


def estatisticas_geradas(g):
    """The same figures as clima_inmet.estatisticas, of a generated year on its clock:
    row j holds the hour [j, j+1) and an instantaneous value at j + 0.5."""
    dias = len(g["glo"]) // 24
    G = g["glo"][:dias * 24].reshape(dias, 24)
    E = g["etrh"][:dias * 24].reshape(dias, 24)
    kt = G.sum(axis=1) / np.maximum(E.sum(axis=1), 1)
    pleno = (E > 0) & (np.roll(E, 1, axis=1) > 0) & (np.roll(E, -1, axis=1) > 0)
    T = g["t"][:dias * 24].reshape(dias, 24)
    medias = T.mean(axis=1)
    mes_dia = g["mes"][:dias * 24:24]
    anom = medias.copy()
    for m in range(1, 13):
        anom[mes_dia == m] -= medias[mes_dia == m].mean()
    return {"kt_acima_070": float(100 * np.mean(kt > 0.70)), "kt_p1": float(np.percentile(kt, 1)),
            "kt_lag1": clima_inmet._lag1(kt), "horas_glo_zero": float(100 * np.mean(G[pleno] <= 0)),
            "hora_tmax": clima_inmet.hora_do_maximo(T, 0.5), "t_lag1": clima_inmet._lag1(anom),
            "t_maior_passo": float(np.max(np.abs(np.diff(g["t"])))),
            "calmas": float(100 * np.mean(g["v"] < 0.5)),
            "vento_k": float((np.std(g["v"]) / np.mean(g["v"])) ** -1.086),
            "vento_lag1": clima_inmet._lag1(g["v"]),
            "vento_hora_pico": float(np.argmax(g["v"][:dias * 24].reshape(dias, 24).mean(axis=0)) + 1),
            "glo_max": float(np.max(g["glo"])),
            "td_maior_passo": float(np.max(np.abs(np.diff(g["td"])))),
            "p_desvio_diario": float(np.std([g["p"][d * 24:(d + 1) * 24].mean() - g["p"][(g["mes"] == g["mes"][d * 24])].mean()
                                             for d in range(dias)]))}


def entradas(ano):
    """The program's monthly inputs from a measured file: kWh/m2 per day, degC, %."""
    G = clima_inmet.por_dia_local(ano, ano["glo"] / 3.6)
    E = clima_inmet.por_dia_local(ano, ano["etr"])
    T = clima_inmet.por_dia_local(ano, ano["t"])
    U = clima_inmet.por_dia_local(ano, ano["ur"])
    meses = clima_inmet.mes_das_linhas(ano)
    completos = np.all(~np.isnan(np.where(E > 0, G, 0)), axis=1)
    tcompletos = np.all(~np.isnan(T), axis=1)
    r = {"radiacao": [], "tmax": [], "tmed": [], "tmin": [], "urel": []}
    for m in range(1, 13):
        s = meses == m
        r["radiacao"].append(float(np.nansum(np.where(E[s & completos] > 0, G[s & completos], 0), axis=1).mean() / 1000))
        Tm = T[s & tcompletos]
        r["tmax"].append(float(Tm.max(axis=1).mean()))
        r["tmin"].append(float(Tm.min(axis=1).mean()))
        r["tmed"].append(float(Tm.mean()))
        r["urel"].append(float(np.nanmean(U[s])))
    return r


def lista(v, fmt="%.3f"):
    return ",".join(fmt % x for x in v)


def parte_a(cli, home, pasta, limite):
    linhas = []
    arquivos = sorted(glob.glob(os.path.join(pasta, "*.CSV")))
    for k, arquivo in enumerate(arquivos):
        ano = clima_inmet.le_com_verificacao(arquivo)
        q = ano["q"]
        if not all(q[c] for c in ("radiacao", "t", "ur", "td", "v")):
            continue
        medido = clima_inmet.estatisticas(ano)
        # The station as a user makes it from the file: its monthly means and the other
        # normals the file gives (wind, pressure, dew point), then the station's year.
        nome = "MEDIDA %d" % k
        try:
            executa(cli, ["importar", "--home", home, "--arquivo", arquivo, "--nome", nome, "--substituir"])
            gerados = {c: estatisticas_geradas(gera_csv(cli, home, ["--estacao", nome] + opcoes, 1))
                       for c, opcoes in CONJUNTOS}
        except FalhaComando as erro:
            print(erro, file=sys.stderr)
            continue
        linhas.append((ano["nome"], ano["uf"], float(np.nanmean(medido.get("ur_mensal", [math.nan]))), medido, gerados))
        if len(linhas) >= limite:
            break
    return linhas


def parte_b(cli, home, limite):
    banco = sqlite3.connect(os.path.join(home, "dados", "pvdata2.db"))
    col = lambda p: ", ".join('"%s_%s"' % (p, m) for m in MESES)
    consulta = 'select "Estação", %s, %s, %s from NormaisComplementares where "Umidade12UTC_Janeiro" is not null' % (
        col("Umidade12UTC"), col("Umidade18UTC"), col("Umidade24UTC"))
    estacoes = banco.execute(consulta).fetchall()
    passo = max(1, len(estacoes) // limite)
    desvios = {nome: [[], [], []] for nome, _ in CONJUNTOS}
    usadas = 0
    for r in estacoes[::passo][:limite]:
        normais = [r[1:13], r[13:25], r[25:37]]
        if any(v is None for n in normais for v in n):
            continue
        try:  # a station of incomplete monthly values cannot be generated
            geradas = {nome: gera_csv(cli, home, ["--estacao", r[0]] + opcoes, 1) for nome, opcoes in CONJUNTOS}
        except FalhaComando:
            continue
        usadas += 1
        for nome, opcoes in CONJUNTOS:
            g = geradas[nome]
            for k, utc in enumerate((12, 18, 24)):
                tau = (utc + g["fuso"]) % 24
                for m in range(1, 13):
                    idx = np.where((g["mes"] == m) & (np.arange(len(g["mes"])) % 24 == tau))[0]
                    idx = idx[idx > 0]
                    u = 0.5 * (g["ur"][idx].mean() + g["ur"][idx - 1].mean())
                    desvios[nome][k].append(u - normais[k][m - 1])
    return usadas, desvios


def sonda(cli, home, arquivo):
    """Part C: the diffuse fraction of low-sun hours (solar altitude 3-15 degrees at the
    hour's middle, hourly kt 0.4-0.6) of SONDA Cachoeira Paulista 2017 and of years
    generated from its monthly means (10 years, seed 1)."""
    linhas = [r for r in csv.DictReader(l for l in open(arquivo, encoding="utf-8") if not l.startswith("#"))]
    lat, lon = -22.69, -45.01
    n = np.array([int(r["doy"]) for r in linhas])
    h = np.array([int(r["hour_utc_start"]) for r in linhas])
    valido = lambda r, k: int(r["n_" + k]) > 50
    ghi = np.array([float(r["ghi_wm2"]) if valido(r, "ghi") else np.nan for r in linhas])
    dhi = np.array([float(r["dhi_wm2"]) if valido(r, "dhi") else np.nan for r in linhas])
    t = np.array([float(r["t_c"]) if valido(r, "t") else np.nan for r in linhas])
    u = np.array([float(r["rh_pct"]) if valido(r, "rh") else np.nan for r in linhas])
    passos = (np.arange(12) + 0.5) / 12
    cz, e0 = clima_inmet.sol(n[:, None], h[:, None] + passos[None, :], lat, lon)
    etr = clima_inmet.SOLAR * e0[:, 0] * np.clip(cz, 0, None).mean(axis=1)
    alt = np.degrees(np.arcsin(np.clip(cz[:, 6], -1, 1)))
    kt = np.where(etr > 0, np.clip(np.nan_to_num(ghi), 0, None) / np.maximum(etr, 1e-9), 0)
    faixa = (alt >= 3) & (alt <= 15) & (kt >= 0.4) & (kt <= 0.6) & ~np.isnan(dhi) & (ghi > 0)
    medido = float(np.mean(np.clip(dhi[faixa], 0, None) / ghi[faixa]))
    # Monthly inputs on the local day (UTC-3).
    dias = len(ghi) // 24
    local = lambda x: np.roll(x, -3)[:dias * 24].reshape(dias, 24)
    G, T, U = local(np.clip(np.nan_to_num(ghi), 0, None)), local(t), local(u)
    mes = np.array([clima_inmet.mes_do_dia(k + 1) for k in range(dias)])
    e = {"radiacao": [], "tmax": [], "tmed": [], "tmin": [], "urel": []}
    for m in range(1, 13):
        s_ = mes == m
        e["radiacao"].append(float(G[s_].sum(axis=1).mean() / 1000))
        e["tmax"].append(float(np.nanmean(np.nanmax(T[s_], axis=1))))
        e["tmin"].append(float(np.nanmean(np.nanmin(T[s_], axis=1))))
        e["tmed"].append(float(np.nanmean(T[s_])))
        e["urel"].append(float(np.nanmean(U[s_])))
    args = ["--latitude", "%.2f" % lat, "--longitude", "%.2f" % -lon, "--nome", "SONDA",
            "--radiacao", lista(e["radiacao"]), "--tmax", lista(e["tmax"]), "--tmed", lista(e["tmed"]),
            "--tmin", lista(e["tmin"]), "--urel", lista(e["urel"], "%.0f"), "--altitude", "574"]
    gerado = {}
    for nome, opcoes in CONJUNTOS:
        executa(cli, ["gerar", "--home", home, "--anos", "10", "--semente", "1"] + args + opcoes)
        with open(os.path.join(home, "Projeto", "DadosClima", "DadosClima.met"), encoding="latin-1") as f:
            linhas = f.read().splitlines()[2:]
        v = np.array([[float(x) for x in l.split(",")[:8]] for l in linhas])
        mes_g, dia_g, hora_g, etrh, glo, dif = v[:, 1], v[:, 2], v[:, 3], v[:, 4], v[:, 5], v[:, 7]
        nd = np.array([sum(clima_inmet.DIAS_NO_MES[:int(m) - 1]) + int(d) for m, d in zip(mes_g, dia_g)])
        g = 2 * np.pi * (nd - 1) / 365.0
        dec = (0.006918 - 0.399912 * np.cos(g) + 0.070257 * np.sin(g) - 0.006758 * np.cos(2 * g)
               + 0.000907 * np.sin(2 * g) - 0.002697 * np.cos(3 * g) + 0.00148 * np.sin(3 * g))
        w = np.radians(15.0 * (hora_g + 0.5 - 12.0))
        phi = math.radians(lat)
        altg = np.degrees(np.arcsin(math.sin(phi) * np.sin(dec) + math.cos(phi) * np.cos(dec) * np.cos(w)))
        ktg = np.where(etrh > 0, glo / np.maximum(etrh, 1e-9), 0)
        sel = (altg >= 3) & (altg <= 15) & (ktg >= 0.4) & (ktg <= 0.6) & (glo > 0)
        gerado[nome] = float(np.mean(dif[sel] / glo[sel]))
    return medido, gerado


def relatorio(a, b, difusa=None):
    out = ["## O caráter do clima", "",
           "Gerado por `tools/avalia_modelos.sh --clima` (tools/avalia_clima.py): arquivos do INMET de 2024",
           "(`../shared/data/inmet2024/`) cujos piranômetro, termômetro, higrômetro e anemômetro passam",
           "pelas verificações de `tools/clima_inmet.py`; cada um vira uma estação por `importar` (as médias",
           "mensais e as normais que o arquivo dá: vento, pressão, orvalho, altitude); um ano de cada cadeia",
           "(`gerar --estacao`), semente 1, passado ao relógio local por",
           "`converter --formato csv`. A hora da máxima é a mediana da hora do máximo de cada dia (refinada",
           "por uma parábola), na hora legal.", "",
           "| Estação | UR (%) | Cadeia | Dias Kt > 0,70 (%) | Kt p1 | Lag-1 Kt | Horas de sol com GLO 0 (%) "
           "| Maior GHI horária (Wh/m²) | Hora da Tmáx | Lag-1 T diária | Maior passo de T (°C) | Calmarias (%) "
           "| k do vento | Lag-1 vento | Hora do pico do vento | Maior passo do orvalho (°C) "
           "| Desvio diário da pressão (hPa) |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    chaves = ["kt_acima_070", "kt_p1", "kt_lag1", "horas_glo_zero", "glo_max", "hora_tmax", "t_lag1", "t_maior_passo",
              "calmas", "vento_k", "vento_lag1", "vento_hora_pico", "td_maior_passo", "p_desvio_diario"]
    fmts = ["%.1f", "%.2f", "%.2f", "%.2f", "%.0f", "%.1f", "%.2f", "%.1f", "%.1f", "%.2f", "%.2f", "%.0f", "%.1f",
            "%.2f"]
    for nome, uf, ur, medido, gerados in a:
        def celulas(d):
            return " | ".join((f % d[k]) if d.get(k) is not None and not (isinstance(d[k], float) and math.isnan(d[k]))
                              else "—" for k, f in zip(chaves, fmts))
        out.append("| %s (%s) | %.0f | medido | %s |" % (nome, uf, ur, celulas(medido)))
        for c, _ in CONJUNTOS:
            out.append("| | | %s | %s |" % (c, celulas(gerados[c])))
    if a:
        out += ["", "Resumo sobre as %d estações (mediana de |gerado − medido|; as estações úmidas são as de UR ≥ 75 %%):" % len(a),
                "", "| Grandeza | padrao | recomendados |", "|---|---|---|"]
        def resumo(chave, filtro=lambda x: True):
            linha = []
            for c, _ in CONJUNTOS:
                d = [abs(g[c][chave] - m[chave]) for _, _, ur, m, g in a
                     if filtro(ur) and m.get(chave) is not None and not math.isnan(m[chave]) and not math.isnan(g[c][chave])]
                linha.append("%.2f" % np.median(d) if d else "—")
            return linha
        for rotulo, chave, filtro in (("Dias Kt > 0,70, estações úmidas (pontos)", "kt_acima_070", lambda u: u >= 75),
                                      ("Dias Kt > 0,70, todas (pontos)", "kt_acima_070", lambda u: True),
                                      ("Kt p1", "kt_p1", lambda u: True), ("Hora da Tmáx (h)", "hora_tmax", lambda u: True),
                                      ("Lag-1 T diária", "t_lag1", lambda u: True), ("Calmarias (pontos)", "calmas", lambda u: True),
                                      ("k do vento", "vento_k", lambda u: True),
                                      ("Desvio diário da pressão (hPa)", "p_desvio_diario", lambda u: True)):
            out.append("| %s | %s |" % (rotulo, " | ".join(resumo(chave, filtro))))
        for c, _ in CONJUNTOS:
            out.append("")
            out.append("%s: horas de sol pleno com GLO 0 em %d de %d estações; maior passo do ponto de orvalho %.1f °C "
                       "(medido: até %.1f °C); hora da Tmáx a até 0,75 h da medida em %d de %d estações." % (
                           c, sum(g[c]["horas_glo_zero"] > 0 for *_, g in a), len(a),
                           max(g[c]["td_maior_passo"] for *_, g in a),
                           max(m["td_maior_passo"] for _, _, _, m, _ in a if m.get("td_maior_passo") is not None),
                           sum(abs(g[c]["hora_tmax"] - m["hora_tmax"]) <= 0.75 for _, _, _, m, g in a), len(a)))
    usadas, desvios = b
    out += ["", "Umidade relativa às horas sinóticas contra as normais 1991–2020 das %d estações do banco com as três"
            % usadas, "(um ano de cada cadeia, `gerar --estacao`, semente 1; média das duas horas em volta do instante):", "",
            "| Cadeia | Hora | Mediana do desvio (pontos) | Mediana do desvio absoluto | Meses além de 6 pontos (%) |",
            "|---|---|---|---|---|"]
    for c, _ in CONJUNTOS:
        for k, utc in enumerate((12, 18, 24)):
            d = np.array(desvios[c][k])
            out.append("| %s | %02d UTC | %+.1f | %.1f | %.0f |" % (c, utc, np.median(d), np.median(np.abs(d)),
                                                                   100 * np.mean(np.abs(d) > 6)))
    if difusa:
        medido, gerado = difusa
        out += ["", "Fração difusa das horas de sol baixo (altura do sol 3–15° no meio da hora, kt 0,4–0,6) no SONDA",
                "de Cachoeira Paulista (2017) e em 10 anos gerados das suas médias mensais (semente 1):", "",
                "| Medido | %s |" % " | ".join(n for n, _ in CONJUNTOS), "|---|---|---|",
                "| %.3f | %s |" % (medido, " | ".join("%.3f" % gerado[n] for n, _ in CONJUNTOS))]
    return "\n".join(out)


def avalia(cli, home, pasta, curto, arquivo_sonda=None):
    """The three parts; the short run takes one station of each and leaves SONDA out."""
    c = sonda(cli, home, arquivo_sonda) if arquivo_sonda and os.path.isfile(arquivo_sonda) and not curto else None
    return parte_a(cli, home, pasta, 1 if curto else 25), parte_b(cli, home, 1 if curto else 40), c


if __name__ == "__main__":
    sonda_csv = os.path.join(os.path.dirname(sys.argv[3]), "sonda", "CPA_2017_hourly.csv")
    if len(sys.argv) > 4 and sys.argv[4] == "--sonda":
        print(sonda(sys.argv[1], sys.argv[2], sonda_csv))
    else:
        resultados = avalia(sys.argv[1], sys.argv[2], sys.argv[3], len(sys.argv) > 4 and sys.argv[4] == "--curto",
                            sonda_csv)
        if os.environ.get("AVALIA_CLIMA_GUARDA"):  # the figures, for a report made again without the runs
            import pickle
            with open(os.environ["AVALIA_CLIMA_GUARDA"], "wb") as f:
                pickle.dump(resultados, f)
        print(relatorio(*resultados))
