#!/usr/bin/env python3
"""How often the name test refuses or tells the names real people bear, and for which words.

    python3 tools/real_names_told.py [--build DIR] [--compare DIR] [--given FILE] [--surnames A-B]
                                     [--shown N]

The names: the 100 commonest surnames of data/tables/surnames.tsv (or those of ranks A to B, in its
order), each with every given name of data/tables/given_names.tsv (the commonest given names of every
decade of birth since the 1950s, by the national name reports), or of --given (a file of given names,
one a line, '#' lines skipped).
Writes them to <build>/data/real_names.tsv, runs <build>/bin/qtv-nametest-list over them and prints
the share refused, refused or told firmly (near an ill word: no praise, choose another) and told at
all, over all names and over those whose word takes in the surname, with the words met most often.
With --compare, the same of another build (an earlier commit built the same way) and how the
verdicts of the names changed between the two.
"""
import argparse
import collections
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rows_of(path, header):
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n').split('\t') for line in f
                if not line.startswith('#') and not line.startswith(header + '\t') and line.strip()]


def given_names(path):
    if path:
        with open(path, encoding='utf-8') as f:
            return [line.strip() for line in f if line.strip() and not line.startswith('#')]
    names = []
    for decade, sex, rank, given in rows_of(os.path.join(ROOT, 'data/tables/given_names.tsv'), 'decade'):
        if given not in names:
            names.append(given)
    return names


def real_names(given_path, ranks):
    first, last = (int(n) for n in ranks.split('-'))
    surnames = [r[0] for r in rows_of(os.path.join(ROOT, 'data/tables/surnames.tsv'), 'surname')][first - 1:last]
    return [f'{s}-{g}' for s in surnames for g in given_names(given_path)]


def verdicts(build, names):
    listing = os.path.join(build, 'data', 'real_names.tsv')
    with open(listing, 'w', encoding='utf-8') as f:
        f.write(''.join(n + '\n' for n in names))
    out = subprocess.run([os.path.join(build, 'bin', 'qtv-nametest-list'), listing], capture_output=True,
                         text=True, check=True).stdout
    return {r[0]: r for r in (line.split('\t') for line in out.splitlines() if line)}


def verdict_of(row):
    """refused, firmly (told near an ill word), told (mildly) or kept."""
    if row[2] == 'refused':
        return 'refused'
    if row[2] == 'told':
        return 'firmly' if row[5] == 'near' else 'told'
    return 'kept'


def report(title, rows, shown):
    total = len(rows)

    def share(count):
        return f'{count} ({100 * count / total:.2f} %)'

    print(f'== {title}: {total} names')
    through_surname = [r for r in rows.values() if r[3] != r[0].split('-', 1)[1]]
    for subset_title, subset in (('all names', list(rows.values())),
                                 ('word takes in the surname', through_surname)):
        counted = collections.Counter(verdict_of(r) for r in subset)
        print(f'{subset_title}: refused {share(counted["refused"])}, refused or told firmly '
              f'{share(counted["refused"] + counted["firmly"])}, told at all '
              f'{share(counted["refused"] + counted["firmly"] + counted["told"])}')
    for verdict in ('refused', 'firmly', 'told'):
        words = collections.Counter(r[4] for r in rows.values() if verdict_of(r) == verdict)
        print(f'{verdict}, most often:', '  '.join(f'{w} {c}' for w, c in words.most_common(shown)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('--compare', help='another build folder, measured the same way')
    parser.add_argument('--given', help='a file of given names in place of given_names.tsv')
    parser.add_argument('--surnames', default='1-100', help='the ranks of the surnames taken, A-B')
    parser.add_argument('--shown', type=int, default=30)
    args = parser.parse_args()
    names = real_names(args.given, args.surnames)
    now = verdicts(args.build, names)
    report(args.build, now, args.shown)
    if not args.compare:
        return
    before = verdicts(args.compare, names)
    report(args.compare, before, args.shown)
    changes = collections.Counter((verdict_of(before[n]), verdict_of(now[n])) for n in names
                                  if verdict_of(before[n]) != verdict_of(now[n]))
    print('== changed, from the compared build to this one:')
    for (was, became), count in changes.most_common():
        examples = [n for n in names if verdict_of(before[n]) == was and verdict_of(now[n]) == became][:8]
        print(f'{was} -> {became}: {count}  e.g. {" ".join(examples)}')


if __name__ == '__main__':
    main()
