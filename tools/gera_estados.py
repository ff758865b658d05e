"""Builds dados/estados.dat (26 regions of the country map) and the layout of the state
pictures, from the state outlines and the station normals.

Per state, in the official order of the federative units (the Federal District is part
of Goiás's region and picture):
- marker: the point of the state's mainland farthest from its border (pole of
  inaccessibility, 0.01 degree tolerance; for Goiás, Goiás without the Federal
  District), in country-map units: longitude field = hundredths of a degree west,
  vertical value v = latitude in hundredths - 51 (the program draws the marker at
  y = 500 - v = 551 - latitude, which is the country map's vertical coordinate);
- picture extent: the box around the mainland (islands more than 0.3 degree away left
  out) and the state's stations, plus a margin of 4% of its larger side (at least 0.15
  degree), then widened to the nearest extent that a whole-pixel picture of at most
  316 x 299 pixels shows at exactly the same number of pixels per hundredth of a degree
  across and down (the largest such picture is chosen, then the smallest widening);
- picture box: width and height in twips (15 per pixel), left 510 and top 420 twips
  (34 and 28 pixels, where the program places every state picture);
- Angstrom coefficients a, b (hundredths): least-squares fit of H/H0 = a + b S/S0 over
  the state's station months with both radiation and sunshine (H0 extraterrestrial
  irradiation and S0 day length on the month's typical day); with fewer than 24 such
  months, or a fit outside 0.05 <= a <= 0.45, 0.20 <= b <= 0.80, the FAO-56 values
  a = 0.25, b = 0.50.
"""
import math
import os

from dados_comum import (DIAS_NO_MES, ORDEM_UF, arredonda_par, corpo_principal, dia_tipico_mes,
                         escreve_texto_latin1, irradiacao_extraterrestre_diaria, le_contornos,
                         le_estacoes, nomes_unicos, partes, valor)

LARGURA_MAX, ALTURA_MAX = 316, 299
TWIPS = 15
LEFT_TWIPS, TOP_TWIPS = 34 * TWIPS, 28 * TWIPS


def extensao_exata(larg0, alt0):
    """Smallest widening (dl, da) of an extent larg0 x alt0 (hundredths) with the largest
    whole-pixel picture (w, h) <= 316 x 299 such that w / L == h / A exactly."""
    melhor = None
    folga_l = max(20, larg0 // 8)
    folga_a = max(20, alt0 // 8)
    for larg in range(larg0, larg0 + folga_l + 1):
        for alt in range(alt0, alt0 + folga_a + 1):
            g = math.gcd(larg, alt)
            a, b = larg // g, alt // g
            k = min(LARGURA_MAX // a, ALTURA_MAX // b)
            if k == 0:
                continue
            # pixels per hundredth = k / g; larger is better, then the smaller widening
            chave = (-k * 1.0 / g, (larg - larg0) + (alt - alt0), larg, alt)
            if melhor is None or chave < melhor[0]:
                melhor = (chave, larg, alt, a * k, b * k)
    _, larg, alt, w, h = melhor
    return larg, alt, w, h


def angstrom(estacoes_uf):
    xs, ys = [], []
    for e in estacoes_uf:
        lat = float(e["lat"])
        for m in range(1, 13):
            h = valor(e, "rad_%d" % m)
            s = valor(e, "sun_%d" % m)
            if h is None or s is None:
                continue
            h0, n0 = irradiacao_extraterrestre_diaria(dia_tipico_mes(m), lat)
            xs.append(s / DIAS_NO_MES[m - 1] / n0)
            ys.append(h / h0)
    n = len(xs)
    if n >= 24:
        mx, my = math.fsum(xs) / n, math.fsum(ys) / n
        sxx = math.fsum((x - mx) * (x - mx) for x in xs)
        sxy = math.fsum((x - mx) * (y - my) for x, y in zip(xs, ys))
        if sxx > 0:
            b = sxy / sxx
            a = my - b * mx
            if 0.05 <= a <= 0.45 and 0.20 <= b <= 0.80:
                return arredonda_par(a * 100), arredonda_par(b * 100), n
    return 25, 50, n


def layout(fontes):
    """Per state (in ORDEM_UF order) a dict with its geometry, marker, extent and picture."""
    from shapely.ops import polylabel, unary_union
    contornos = le_contornos(fontes)
    estacoes = le_estacoes(fontes)
    saida = []
    for uf in ORDEM_UF:
        nome, geom = contornos[uf]
        ufs = [uf, "DF"] if uf == "GO" else [uf]
        regiao = unary_union([contornos[u][1] for u in ufs])
        continente = corpo_principal(regiao)
        proprio = max(partes(corpo_principal(geom)), key=lambda q: q.area)
        marca = polylabel(proprio, tolerance=0.01)
        est_uf = [e for e in estacoes if e["state"] in ufs]
        oeste = math.ceil(-continente.bounds[0] * 100)
        leste = math.floor(-continente.bounds[2] * 100)
        norte = math.ceil(continente.bounds[3] * 100)
        sul = math.floor(continente.bounds[1] * 100)
        for e in est_uf:
            la, lo = float(e["lat"]) * 100, -float(e["lon"]) * 100
            oeste, leste = max(oeste, math.ceil(lo)), min(leste, math.floor(lo))
            norte, sul = max(norte, math.ceil(la)), min(sul, math.floor(la))
        margem = max(15, arredonda_par(0.04 * max(oeste - leste, norte - sul)))
        larg0 = oeste - leste + 2 * margem
        alt0 = norte - sul + 2 * margem
        larg, alt, w, h = extensao_exata(larg0, alt0)
        lim_oeste = oeste + margem + (larg - larg0) // 2
        lim_norte = norte + margem + (alt - alt0) // 2
        a, b, _ = angstrom(est_uf)
        saida.append({
            "uf": uf, "nome": nome, "regiao": regiao,
            "marca_lat": arredonda_par(marca.y * 100), "marca_lon": arredonda_par(-marca.x * 100),
            "LimNorte": lim_norte, "LimSul": lim_norte - alt,
            "LimOeste": lim_oeste, "LimLeste": lim_oeste - larg,
            "largura_px": w, "altura_px": h, "arquivo": uf + ".png",
            "Aconst": a, "Bconst": b,
        })
    return saida


def gera(fontes, saida, pasta_teste, lay):
    linhas = []
    for r in lay:
        v = r["marca_lat"] - 51
        linhas.append('"%s",%d,%d,%d,%d,%d,%d,"%s",%d,%d,%d,%d,%d,%d' % (
            r["nome"], v, r["marca_lon"], r["LimNorte"], r["LimSul"], r["LimLeste"], r["LimOeste"],
            r["arquivo"], r["altura_px"] * TWIPS, LEFT_TWIPS, TOP_TWIPS, r["largura_px"] * TWIPS,
            r["Aconst"], r["Bconst"]))
    escreve_texto_latin1(os.path.join(saida, "dados", "estados.dat"), linhas)
    estacoes = le_estacoes(fontes)
    linhas = ["nome,uf"] + ['"%s",%s' % (n, "GO" if e["state"] == "DF" else e["state"])
                            for e, n in zip(estacoes, nomes_unicos(estacoes))]
    os.makedirs(pasta_teste, exist_ok=True)
    with open(os.path.join(pasta_teste, "estacoes_uf.csv"), "wb") as f:
        f.write("".join(l + "\n" for l in linhas).encode("utf-8"))
