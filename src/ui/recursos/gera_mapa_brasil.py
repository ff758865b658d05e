#!/usr/bin/env python3
"""Draws mapa_brasil.svg, the picture behind the country map of the main window.

The picture covers the country map's extent in hundredths of a degree: x from 73.98° W
(x = 0) eastwards, y from 5.51° N (y = 0) southwards, 3936 x 3901 units, in a plain
latitude/longitude projection, so the state markers (placed in the same units) fall on
their states. Country outlines come from Natural Earth (public domain), as packaged in
the npm package world-atlas (countries-50m.json, TopoJSON).

    npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
    python3 gera_mapa_brasil.py package/countries-50m.json > mapa_brasil.svg
"""
import json
import sys

OESTE, NORTE, LARGURA, ALTURA = 7398, 551, 3936, 3901
BRASIL = "Brazil"


def arcos(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    saida = []
    for arco in topo["arcs"]:
        x = y = 0
        pontos = []
        for dx, dy in arco:
            x += dx
            y += dy
            pontos.append((x * sx + tx, y * sy + ty))
        saida.append(pontos)
    return saida


def anel(indices, todos):
    pontos = []
    for i in indices:
        a = todos[i] if i >= 0 else list(reversed(todos[~i]))
        pontos.extend(a if not pontos else a[1:])
    return pontos


def poligonos(geo):
    if geo["type"] == "Polygon":
        return [geo["arcs"]]
    if geo["type"] == "MultiPolygon":
        return geo["arcs"]
    return []


def para_mapa(lon, lat):
    return (OESTE + lon * 100.0, NORTE - lat * 100.0)


def caminho(aneis, todos):
    partes = []
    for indices in aneis:
        pts = [para_mapa(*p) for p in anel(indices, todos)]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        if max(xs) < -400 or min(xs) > LARGURA + 400 or max(ys) < -400 or min(ys) > ALTURA + 400:
            continue
        d, ultimo = [], None
        for x, y in pts:
            q = (round(x), round(y))
            if q != ultimo:
                d.append(f"{q[0]},{q[1]}")
                ultimo = q
        if len(d) > 2:
            partes.append("M" + " L".join(d) + "Z")
    return "".join(partes)


def main():
    topo = json.load(open(sys.argv[1]))
    todos = arcos(topo)
    vizinhos, brasil = [], ""
    for g in topo["objects"]["countries"]["geometries"]:
        d = "".join(caminho(p, todos) for p in poligonos(g))
        if not d:
            continue
        if g.get("properties", {}).get("name") == BRASIL:
            brasil = d
        else:
            vizinhos.append(d)
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {LARGURA} {ALTURA}" '
          f'width="{LARGURA}" height="{ALTURA}">')
    print('<!-- Country outlines: Natural Earth (public domain). -->')
    print(f'<rect width="{LARGURA}" height="{ALTURA}" fill="#d6eaf5"/>')
    # Graticule every 5 degrees.
    linhas = []
    for lon in range(-70, -34, 5):
        x = OESTE + lon * 100
        linhas.append(f"M{x},0 L{x},{ALTURA}")
    for lat in range(5, -34, -5):
        y = NORTE - lat * 100
        linhas.append(f"M0,{y} L{LARGURA},{y}")
    print(f'<path d="{" ".join(linhas)}" stroke="#b5d3e6" stroke-width="6" fill="none"/>')
    for d in vizinhos:
        print(f'<path d="{d}" fill="#e9e6df" stroke="#b8b2a6" stroke-width="8" stroke-linejoin="round"/>')
    print(f'<path d="{brasil}" fill="#f6efd9" stroke="#6f5f3f" stroke-width="14" stroke-linejoin="round"/>')
    print('</svg>')


main()
