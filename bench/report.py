#!/usr/bin/env python3
"""Turns the benchmark's results into Markdown tables, and draws the README's chart.

Usage: report.py CHART.svg RESULTS.json...   (one file of results for each tier)
       report.py --summary RESULTS.json      (a few lines on one tier)
"""
import json
import sys
from statistics import geometric_mean

TIERS = {"avx512": "AVX-512", "avx2": "AVX2", "avx": "AVX", "baseline": "Baseline"}
COUNTS = [7, 64, 2048, 4000000]
TYPICAL_COUNT = 2048
ARRAY_PEERS = ("vs_scalar", "vs_libmvec", "vs_sleef")
WORST_ROWS = 3


def load_one(path):
    """The context of a run, and {benchmark name: counters}."""
    with open(path) as file:
        run = json.load(file)
    return run["context"], {row["name"]: row for row in run["benchmarks"]}


def load(paths):
    """{tier: {benchmark name: counters}}, widest tier first, and the context of the widest."""
    runs, contexts = {}, {}
    for path in paths:
        context, rows = load_one(path)
        runs[context["tier"]], contexts[context["tier"]] = rows, context
    widest = next(tier for tier in TIERS if tier in runs)
    return {tier: runs[tier] for tier in TIERS if tier in runs}, contexts[widest]


def processor():
    with open("/proc/cpuinfo") as file:
        info = dict(map(str.strip, line.split(":", 1)) for line in file if ":" in line)
    return f"{info['model name']} (family {info['cpu family']}, model {info['model']})"


def array_rows(run, count):
    """{function: counters} at one count."""
    names = (name.split("/") for name in run)
    return {n[1]: run["/".join(n)] for n in names if n[0] == "array" and n[2] == str(count)}


def mean_ratio(rows, peer):
    return geometric_mean(row[peer] for row in rows if peer in row)


def print_table(title, header, rows):
    print(f"\n### {title}\n")
    for cells in [header, ["---"] + ["---:"] * (len(header) - 1), *rows]:
        print("| " + " | ".join(cells) + " |")


def print_summary(runs):
    def cell(run, count):
        rows = array_rows(run, count).values()
        return " / ".join(f"{mean_ratio(rows, peer):.3f}" for peer in ARRAY_PEERS)

    print_table("All array functions: geometric means, against scalar / libmvec / SLEEF",
                ["Tier"] + [f"{count:,} elements" for count in COUNTS],
                [[TIERS[tier]] + [cell(run, n) for n in COUNTS] for tier, run in runs.items()])


def print_array_functions(runs, count):
    def cell(row):
        ratios = [f"{row[peer]:.2f}" if peer in row else "-" for peer in ARRAY_PEERS]
        return " / ".join([f"{row['ns_qqmath']:.2f}"] + ratios)

    by_tier = [array_rows(run, count) for run in runs.values()]
    print_table(f"{count:,} elements: ns an element / against scalar / libmvec / SLEEF",
                ["Function"] + [TIERS[tier] for tier in runs],
                [[f"`{name}`"] + [cell(rows[name]) for rows in by_tier]
                 for name in sorted(by_tier[0])])


def print_sleef_variants(run):
    """Which of SLEEF's variants each function was timed in, from the rows' labels."""
    functions = {}
    for name, row in array_rows(run, TYPICAL_COUNT).items():
        if row.get("label", "").startswith("sleef "):
            functions.setdefault(row["label"].split()[1], []).append(f"`{name}`")
    print("\nSLEEF's variants: " + "; ".join(
        f"{variant} for {', '.join(sorted(names))}" for variant, names in sorted(functions.items())
    ) + ".")


def print_other_services(tier, run):
    def ratios(row):
        return ", ".join(f"{row[key]:.2f} ({key[3:]})" for key in row if key.startswith("vs_"))

    for service in sorted({name.split("/")[0] for name in run} - {"array"}):
        title = f"{service.replace('_', '-').capitalize()}, {TIERS[tier]}"
        print_table(title, ["Benchmark", "ns", "Against its peer"],
                    [[f"`{name.split('/', 1)[1]}`", f"{row['ns_qqmath']:.3g}", ratios(row)]
                     for name, row in run.items() if name.startswith(service + "/")])


def draw_chart(path, tier, run):
    """Bars of the speed-up over a scalar loop, for the double functions that libmvec has too."""
    rows = [(name[2:], 1 / row["vs_scalar"], row["vs_libmvec"] / row["vs_scalar"])
            for name, row in array_rows(run, TYPICAL_COUNT).items()
            if "vs_libmvec" in row and not name.endswith("f")]
    rows.sort(key=lambda row: -row[1])
    width, floor, left, colours = 820, 270, 16, ("#1f6feb", "#b6bec8")
    step = (width - 2 * left) / len(rows)
    unit = 190 / max(max(row[1:]) for row in rows)

    def text(x, y, words, size=11, anchor="middle", fill="#24292f"):
        return (f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" '
                f'fill="{fill}">{words}</text>')

    def box(x, y, box_width, height, fill):
        return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{box_width:.1f}" height="{height:.1f}" '
                f'fill="{fill}"/>')

    shapes = [box(0, 0, width, 300, "white"),
              text(left, 26, "Times as fast as a loop over the C library's function", 15, "start"),
              text(left, 44, f"{TYPICAL_COUNT:,} doubles, {TIERS[tier]}, {processor()}", 11, "start")]
    for k, label in enumerate(("qqmath", "libmvec")):
        shapes += [box(650 + 80 * k, 16, 11, 11, colours[k]),
                   text(666 + 80 * k, 26, label, 12, "start")]
    for i, (name, *speedups) in enumerate(rows):
        x = left + i * step
        shapes.append(text(x + 0.42 * step, floor + 16, name, 10))
        for k, speedup in enumerate(speedups):
            bar, top = x + 0.42 * step * k, floor - unit * speedup
            shapes += [box(bar, top, 0.42 * step, floor - top, colours[k]),
                       text(bar + 0.21 * step, top - 3, f"{speedup:.0f}", 9)]
    with open(path, "w") as file:
        print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} 300" '
              'font-family="sans-serif">', *shapes, "</svg>", sep="\n", file=file)


def summarise(path):
    """For each service and peer of one tier: the geometric mean and the worst rows."""
    context, run = load_one(path)
    print(f"\nThe {context['tier']} tier: the library's time as a fraction of each peer's, the "
          f"geometric mean, then the worst rows")
    for service in sorted({name.split("/")[0] for name in run}):
        rows = {name: row for name, row in run.items() if name.startswith(service + "/")}
        for peer in sorted({key for row in rows.values() for key in row if key.startswith("vs_")}):
            ratios = sorted(((row[peer], name.split("/", 1)[1]) for name, row in rows.items()
                             if peer in row), reverse=True)
            worst = ", ".join(f"{name} {ratio:.2f}" for ratio, name in ratios[:WORST_ROWS])
            print(f"  {service:10} against {peer[3:]:9} {mean_ratio(rows.values(), peer):5.2f} "
                  f"over {len(ratios):3} rows; worst {worst}")


def main(chart, *paths):
    runs, context = load(paths)
    widest = next(iter(runs))
    print(f"\nMeasured on {processor()}. OpenBLAS ran its {context['openblas']} kernels.")
    print_summary(runs)
    print_sleef_variants(runs[widest])
    print_array_functions(runs, TYPICAL_COUNT)
    print_array_functions(runs, COUNTS[0])
    print_other_services(widest, runs[widest])
    draw_chart(chart, widest, runs[widest])


if __name__ == "__main__":
    if sys.argv[1] == "--summary":
        summarise(sys.argv[2])
    else:
        main(*sys.argv[1:])
