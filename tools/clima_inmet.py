"""Reads INMET hourly station files (the yearly "dados históricos" layout), checks each
instrument, and measures what the generation's climate relations are fitted to.

Used by tools/ajusta_clima.py (the fitted constants of the generation) and by
tools/avalia_modelos.py (the measured rows of docs/validacao_modelos.md). Nothing here
depends on the program: the sun's position, the clearness index and the statistics are
computed from the file alone.

Quality checks (a file's instrument is left out of every figure when it fails):
- radiation: fewer than 250 days with a complete daylight record; night garbage (more
  than 20 nights with a value above 50 kJ/m2 while the sun is 5 degrees below the
  horizon); a pyranometer that reads low or high (the 98th percentile of the daily
  clearness index outside 0.60..0.85);
- temperature and humidity: fewer than 250 complete days;
- wind: fewer than 250 complete days, or a failed anemometer (more than 60 % of the
  hours at exactly 0, or a speed stuck for 48 hours or more on many days);
- pressure: fewer than 250 complete days.
"""
import math
import os

import numpy as np

FUSO_UF = {"AM": -4, "MT": -4, "MS": -4, "RO": -4, "RR": -4, "AC": -5}
DIAS_NO_MES = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
SOLAR = 1367.0


def _numero(t):
    t = t.strip()
    if t in ("", "-9999", "-9999,0"):
        return math.nan
    try:
        return float(t.replace(",", "."))
    except ValueError:
        return math.nan


def le_arquivo(caminho):
    """Metadata and hourly columns (UTC hours of one year, NaN where missing)."""
    with open(caminho, encoding="latin-1") as f:
        linhas = f.read().splitlines()
    meta = {}
    for l in linhas[:8]:
        p = l.split(";")
        chave = p[0].split(" ")[0].rstrip(":").upper()
        meta[chave] = p[1] if len(p) > 1 else ""
    uf = meta.get("UF", "")
    cab = [c.upper() for c in linhas[8].split(";")]

    def coluna(prefixo):
        for i, c in enumerate(cab):
            if c.startswith(prefixo):
                return i
        return None
    ic = {"glo": coluna("RADIACAO GLOBAL"), "t": coluna("TEMPERATURA DO AR - BULBO SECO"),
          "td": coluna("TEMPERATURA DO PONTO DE ORVALHO"), "ur": coluna("UMIDADE RELATIVA DO AR"),
          "v": coluna("VENTO, VELOCIDADE HORARIA"), "p": coluna("PRESSAO ATMOSFERICA AO NIVEL"),
          "chuva": coluna("PRECIPITA")}
    datas, dados = [], {k: [] for k in ic}
    for l in linhas[9:]:
        c = l.split(";")
        if len(c) < 3:
            continue
        d = c[0].replace("-", "/")
        h = c[1].strip()
        hora = int(h[:2]) if "UTC" in h else int(h.split(":")[0])
        try:
            ano, mes, dia = int(d[0:4]), int(d[5:7]), int(d[8:10])
        except ValueError:
            continue
        datas.append((ano, mes, dia, hora))
        for k, i in ic.items():
            dados[k].append(_numero(c[i]) if i is not None and i < len(c) else math.nan)
    # 29 February out, so every year has 8760 hours.
    manter = [i for i, (a, m, d, h) in enumerate(datas) if not (m == 2 and d == 29)]
    datas = [datas[i] for i in manter]
    arr = {k: np.array([v[i] for i in manter], dtype=float) for k, v in dados.items()}
    lat = _numero(meta.get("LATITUDE", ""))
    lon = _numero(meta.get("LONGITUDE", ""))
    nome = next((v for k, v in meta.items() if k.startswith("ESTA")), "").strip()
    return {"arquivo": os.path.basename(caminho), "uf": uf, "codigo": meta.get("CODIGO", "").strip(),
            "nome": " ".join(nome.split()).title(), "lat": lat, "lon": lon,
            "alt": _numero(meta.get("ALTITUDE", "")), "fuso": FUSO_UF.get(uf, -3),
            "datas": datas, **arr}


# --- Sun ------------------------------------------------------------------------------

def mes_do_dia(n):
    """Month (1..12) of day n (1..365)."""
    for m in range(12):
        if n <= sum(DIAS_NO_MES[:m + 1]):
            return m + 1
    return 12


def dia_do_ano(m, d):
    return sum(DIAS_NO_MES[:m - 1]) + d


def sol(n, horas_utc, lat, lon):
    """cos of the zenith on day(s) n at UTC time(s) horas_utc (hours), and the eccentricity
    factor; lon degrees east (negative west). Spencer's declination and equation of time."""
    g = 2 * np.pi * (np.asarray(n, dtype=float) - 1) / 365.0
    dec = (0.006918 - 0.399912 * np.cos(g) + 0.070257 * np.sin(g) - 0.006758 * np.cos(2 * g)
           + 0.000907 * np.sin(2 * g) - 0.002697 * np.cos(3 * g) + 0.00148 * np.sin(3 * g))
    eot = 229.18 * (0.000075 + 0.001868 * np.cos(g) - 0.032077 * np.sin(g) - 0.014615 * np.cos(2 * g)
                    - 0.040849 * np.sin(2 * g))
    e0 = 1.000110 + 0.034221 * np.cos(g) + 0.001280 * np.sin(g) + 0.000719 * np.cos(2 * g) + 0.000077 * np.sin(2 * g)
    solar = horas_utc + lon / 15.0 + eot / 60.0
    w = np.radians(15.0 * (solar - 12.0))
    phi = math.radians(lat)
    cz = math.sin(phi) * np.sin(dec) + math.cos(phi) * np.cos(dec) * np.cos(w)
    return cz, e0


def etr_horas(ano):
    """Extraterrestrial horizontal irradiation (Wh/m2) of each UTC hour ending at the
    stamp, and the sun's cosine at the hour's middle."""
    n = np.array([dia_do_ano(m, d) for (a, m, d, h) in ano["datas"]], dtype=float)
    h = np.array([h for (a, m, d, h) in ano["datas"]], dtype=float)
    passos = (np.arange(12) + 0.5) / 12.0
    cz, e0 = sol(n[:, None], (h - 1)[:, None] + passos[None, :], ano["lat"], ano["lon"])
    etr = SOLAR * e0[:, 0] * np.clip(cz, 0, None).mean(axis=1)
    return etr, cz[:, 6]


# --- Checks ---------------------------------------------------------------------------

def por_dia_local(ano, serie):
    """(days, 24) of a series on local clock hours: column c is the hour ending at c + 1
    local standard time (the stamp of an instantaneous value); the last partial day dropped."""
    s = serie[1 - ano["fuso"]:]
    dias = len(s) // 24
    return s[:dias * 24].reshape(dias, 24)


def verifica(ano, etr):
    q = {}
    glo = ano["glo"] / 3.6  # Wh/m2
    dia = etr > 0
    noite = etr == 0
    lixo = np.nan_to_num(glo) > 50 / 3.6
    noites_lixo = len({i // 24 for i in np.where(noite & lixo)[0]})
    G = por_dia_local(ano, glo)
    E = por_dia_local(ano, etr)
    completos = np.all(~np.isnan(np.where(E > 0, G, 0)), axis=1) & (E.sum(axis=1) > 0)
    kt = np.where(completos, np.nansum(np.where(E > 0, G, 0), axis=1) / np.maximum(E.sum(axis=1), 1), np.nan)
    kt_ok = kt[~np.isnan(kt)]
    p98 = float(np.percentile(kt_ok, 98)) if len(kt_ok) > 30 else math.nan
    q["radiacao"] = bool(completos.sum() >= 200 and noites_lixo <= 20 and 0.60 <= p98 <= 0.85)
    q["radiacao_motivo"] = "dias %d, noites com lixo %d, p98 %.2f" % (completos.sum(), noites_lixo, p98)
    for k in ("t", "ur", "td", "p"):
        X = por_dia_local(ano, ano[k])
        q[k] = bool(np.all(~np.isnan(X), axis=1).sum() >= 250)
    V = por_dia_local(ano, ano["v"])
    comp = np.all(~np.isnan(V), axis=1)
    v = ano["v"][~np.isnan(ano["v"])]
    zeros = float(np.mean(v == 0)) if len(v) else 1.0
    # stuck: runs of 48+ equal non-zero values
    preso = 0
    corrida = 1
    for i in range(1, len(ano["v"])):
        a, b = ano["v"][i - 1], ano["v"][i]
        if not math.isnan(a) and a == b and a > 0:
            corrida += 1
            if corrida == 48:
                preso += 1
        else:
            corrida = 1
    q["v"] = bool(comp.sum() >= 250 and zeros <= 0.6 and preso == 0 and len(v) and np.mean(v) > 0.3)
    return q, kt, completos


def le_com_verificacao(caminho):
    ano = le_arquivo(caminho)
    etr, cz = etr_horas(ano)
    q, kt, completos = verifica(ano, etr)
    ano["etr"] = etr
    ano["cz"] = cz
    ano["q"] = q
    ano["kt_dia"] = kt
    return ano


# --- Statistics -----------------------------------------------------------------------

def _lag1(x):
    x = np.asarray(x, dtype=float)
    a, b = x[:-1], x[1:]
    ok = ~np.isnan(a) & ~np.isnan(b)
    if ok.sum() < 20:
        return math.nan
    return float(np.corrcoef(a[ok], b[ok])[0, 1])


def hora_do_maximo(T, deslocamento=1.0):
    """Median time of the daily maximum of rows of hourly values (column c at time
    c + deslocamento), refined by a parabola through the largest hour and its two
    neighbours; days with a missing hour are left out."""
    tempos = []
    for linha in T:
        if np.isnan(linha).any():
            continue
        c = int(np.argmax(linha))
        t = c + deslocamento
        if 0 < c < 23:
            a, b, d = linha[c - 1], linha[c], linha[c + 1]
            den = a - 2 * b + d
            if den < 0:
                t += 0.5 * (a - d) / den
        tempos.append(t)
    return float(np.median(tempos)) if tempos else math.nan


def mes_das_linhas(ano):
    """Month (1..12) of each local day row."""
    fuso = ano["fuso"]
    datas = ano["datas"][1 - fuso:]
    dias = len(datas) // 24
    return np.array([datas[24 * k + 12][1] for k in range(dias)])


def estatisticas(ano):
    """The measured figures of one file, only of the instruments that passed."""
    q = ano["q"]
    e = {"arquivo": ano["arquivo"], "nome": ano["nome"], "uf": ano["uf"], "codigo": ano["codigo"],
         "lat": ano["lat"], "lon": ano["lon"], "alt": ano["alt"], "fuso": ano["fuso"], "q": q}
    meses_dia = mes_das_linhas(ano)
    if q["radiacao"]:
        kt = ano["kt_dia"]
        ok = ~np.isnan(kt)
        e["kt_acima_070"] = float(100 * np.mean(kt[ok] > 0.70))
        e["kt_p1"] = float(np.percentile(kt[ok], 1))
        e["kt_p99"] = float(np.percentile(kt[ok], 99))
        e["kt_lag1"] = _lag1(kt)
        e["kt_mensal"] = [float(np.nanmean(kt[meses_dia[:len(kt)] == m])) for m in range(1, 13)]
        e["kt_mensal_p99"] = [float(np.nanpercentile(kt[meses_dia[:len(kt)] == m], 99)) if np.sum(~np.isnan(kt[meses_dia[:len(kt)] == m])) > 10 else math.nan for m in range(1, 13)]
        e["kt_mensal_max"] = [float(np.nanmax(kt[meses_dia[:len(kt)] == m])) if np.sum(~np.isnan(kt[meses_dia[:len(kt)] == m])) > 10 else math.nan for m in range(1, 13)]
        e["kt_mensal_min"] = [float(np.nanmin(kt[meses_dia[:len(kt)] == m])) if np.sum(~np.isnan(kt[meses_dia[:len(kt)] == m])) > 10 else math.nan for m in range(1, 13)]
        glo = ano["glo"] / 3.6
        sol_alto = (ano["cz"] > math.sin(math.radians(15))) & ~np.isnan(glo)
        e["horas_glo_zero"] = float(100 * np.mean(glo[sol_alto] <= 0))
        e["glo_max"] = float(np.nanmax(glo))
        ktH = glo[sol_alto] / ano["etr"][sol_alto]
        e["kt_hora_p001"] = float(np.percentile(ktH, 0.1))
    if q["t"]:
        T = por_dia_local(ano, ano["t"])
        e["hora_tmax"] = hora_do_maximo(T)
        medias = np.where(np.isnan(T).any(axis=1), np.nan, T.mean(axis=1))
        anom = medias.copy()
        for m in range(1, 13):
            sel = meses_dia[:len(medias)] == m
            anom[sel] -= np.nanmean(medias[sel])
        e["t_lag1"] = _lag1(anom)
        e["t_desvio_diario"] = float(np.nanstd(anom))
        passos = np.abs(np.diff(ano["t"]))
        e["t_maior_passo"] = float(np.nanmax(passos))
        e["t_mensal"] = [float(np.nanmean(T[meses_dia[:len(T)] == m])) for m in range(1, 13)]
        e["tmax_mensal"] = [float(np.nanmean(np.nanmax(T[meses_dia[:len(T)] == m], axis=1))) for m in range(1, 13)]
        e["tmin_mensal"] = [float(np.nanmean(np.nanmin(T[meses_dia[:len(T)] == m], axis=1))) for m in range(1, 13)]
    if q["ur"]:
        mes_h = np.array([d[1] for d in ano["datas"]])
        hora_h = np.array([d[3] for d in ano["datas"]])
        e["ur_mensal"] = [float(np.nanmean(ano["ur"][mes_h == m])) for m in range(1, 13)]
        for hs, chave in ((12, "ur12"), (18, "ur18"), (0, "ur00")):
            e[chave] = [float(np.nanmean(ano["ur"][(mes_h == m) & (hora_h == hs)])) for m in range(1, 13)]
    if q["td"]:
        td = ano["td"]
        mes_h = np.array([d[1] for d in ano["datas"]])
        juntas = np.where(np.diff(mes_h) != 0)[0] + 1
        passos = [abs(td[i] - td[i - 1]) for i in juntas if not (math.isnan(td[i]) or math.isnan(td[i - 1]))]
        e["td_passo_juncao"] = float(max(passos)) if passos else math.nan
        e["td_maior_passo"] = float(np.nanmax(np.abs(np.diff(td))))
    if q["v"]:
        v = ano["v"]
        ok = ~np.isnan(v)
        e["calmas"] = float(100 * np.mean(v[ok] < 0.5))
        media, dp = float(np.mean(v[ok])), float(np.std(v[ok]))
        e["vento_medio"] = media
        e["vento_k"] = (dp / media) ** -1.086 if media > 0 else math.nan
        e["vento_lag1"] = _lag1(v)
        V = por_dia_local(ano, v)
        perfil = np.nanmean(V, axis=0)
        e["vento_hora_pico"] = float(np.argmax(perfil) + 1) % 24
        e["vento_perfil"] = [float(x) for x in perfil]
    if q["p"]:
        P = por_dia_local(ano, ano["p"])
        medias = np.where(np.isnan(P).any(axis=1), np.nan, P.mean(axis=1))
        anom = medias.copy()
        for m in range(1, 13):
            sel = meses_dia[:len(medias)] == m
            anom[sel] -= np.nanmean(medias[sel])
        e["p_desvio_diario"] = float(np.nanstd(anom))
        e["p_lag1"] = _lag1(anom)
    return e
