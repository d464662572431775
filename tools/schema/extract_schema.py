#!/usr/bin/env python3
"""Extract the wire schema tables from the design notes and write out_base.proto and brel.proto.

usage: extract_schema.py NOTES_DIR OUT_DIR
"""
import re
import sys
from pathlib import Path

RECORD_SECTIONS = ['6.102', '6.103', '6.104', '6.105', '6.106', '6.107',
                   '6.201', '6.202', '6.203', '6.204', '6.205']
MESSAGE_SECTIONS = ['7.104', '7.105', '7.106', '7.107', '7.202', '7.203', '7.204', '7.205',
                    '8.101', '8.102', '8.103', '8.104', '8.105', '8.106', '8.107', '8.108',
                    '8.109', '8.110', '8.111',
                    '9.102', '9.103', '9.104', '9.105', '9.106', '9.107', '9.108', '9.109',
                    '10.101', '10.102', '10.103', '10.104', '10.105', '10.106',
                    '10.201', '10.202', '10.203', '10.204', '10.210', '10.211', '10.212', '10.213']
SCALARS = {'uint32', 'int32', 'uint64', 'bool', 'string', 'double'}
LABELS = {'required', 'optional', 'repeated'}
MESSAGELESS_IDS = {'S2C_GetFightRole', 'S2C_GetGGBattleNext', 'S2C_WorldBattleNotify'}
NESTED_AWARD_UNITS = ['S2C_OpenTreasureBox', 'S2C_BuyVipBox', 'S2C_GetVipDailyBox',
                      'S2C_GetWorldBossBattleLastAward']


def load_sections(notes):
    sections = {}
    for path in sorted(Path(notes).glob('piece-*.md')):
        current = None
        for line in path.read_text().split('\n'):
            m = re.match(r'# Part (\d+\.\d+):', line)
            if m:
                current = m.group(1)
                sections[current] = []
            elif line.startswith('# '):
                current = None
            elif current:
                sections[current].append(line)
    return sections


def cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def is_table_rule(line):
    return re.match(r'^\|[-| :]+\|\s*$', line) is not None


def tables(lines):
    """Yield (index of header line, header cells, rows) for every table."""
    i = 0
    while i < len(lines):
        if lines[i].startswith('|') and i + 1 < len(lines) and is_table_rule(lines[i + 1]):
            header = [h.lower() for h in cells(lines[i])]
            rows = []
            j = i + 2
            while j < len(lines) and lines[j].startswith('|'):
                rows.append(cells(lines[j]))
                j += 1
            yield i, header, rows
            i = j
        else:
            i += 1


def ticked(text):
    return re.findall(r'`([^`]+)`', text)


class Message:
    def __init__(self, name):
        self.name = name          # dotted: Outer or Outer.Inner
        self.fields = []          # (label, type, name, number)
        self.enums = []           # (name, [(value name, number)])
        self.seen_table = False
        self.no_fields = False


def field_columns(header):
    def col(*names):
        for n in names:
            if n in header:
                return header.index(n)
        return None
    number = col('no.', 'number')
    name = col('field', 'name')
    label = col('label')
    ftype = col('type')
    if None in (number, name, label, ftype):
        return None
    return number, name, label, ftype


def enum_rows(header, rows):
    """Value names and numbers of an enum table, whatever the column order."""
    out = []
    for r in rows:
        names = [c for c in r if re.fullmatch(r'`[A-Za-z_][A-Za-z0-9_]*`', c)]
        nums = [c for c in r if re.fullmatch(r'-?\d+', c)]
        if names and nums:
            out.append((names[-1].strip('`'), int(nums[0])))
    return out


def header_name(line, known):
    """The message or record a describing line introduces, or None."""
    m = re.match(r'^\*?`(?:(?:brel|out_base)::)?([A-Za-z0-9_.]+)`\*?(?::| \(|,)', line)
    if not m:
        return None
    name = m.group(1)
    nested = re.search(r'the nested `([A-Za-z0-9_.]+)`', line)
    if nested:
        name = nested.group(1)
    return name if name in known else None


PROSE_FIELD = re.compile(r'`([a-z_][A-Za-z0-9_]*)` \((\d+), (required|optional|repeated) ([a-z0-9]+)\)')


def parse_section(lines, known, messages, order):
    current = None
    pending_enum = None
    table_at = {i: (h, r) for i, h, r in tables(lines)}
    skip_until = -1
    for i, line in enumerate(lines):
        if i < skip_until:
            continue
        if i in table_at:
            header, rows = table_at[i]
            skip_until = i + 2 + len(rows)
            cols = field_columns(header)
            if cols and current is not None:
                msg = messages[current]
                if msg.seen_table:
                    raise SystemExit('second field table for %s' % current)
                msg.seen_table = True
                for r in rows:
                    number, name, label, ftype = (r[c] for c in cols)
                    msg.fields.append((label.strip('`'), ftype, name.strip('`'), int(number)))
            elif pending_enum is not None:
                owner, ename = pending_enum
                values = enum_rows(header, rows)
                if header[0] == 'enum':
                    groups = {}
                    for r in rows:
                        groups.setdefault(r[0].strip('`'), []).append(None)
                    for gname in groups:
                        vals = [(n, v) for r2, (n, v) in zip(rows, values) if r2[0].strip('`') == gname]
                        messages[owner].enums.append((gname, vals))
                else:
                    messages[owner].enums.append((ename, values))
                pending_enum = None
            continue
        name = header_name(line, known)
        if name is not None:
            current = name
            pending_enum = None
            if name not in order:
                order.append(name)
            msg = messages[current]
            if re.search(r'\bno fields\b', line, re.I):
                msg.no_fields = True
            elif 'has the same' in line and 'fields as' in line:
                msg.fields = [(lab, t, n, int(no)) for n, no, lab, t in PROSE_FIELD.findall(line)]
                msg.seen_table = True
            continue
        if current is not None and re.match(r'^\*?No fields\b', line.strip()):
            messages[current].no_fields = True
            continue
        inline = re.match(r'^`([A-Za-z0-9_]+)\.([A-Za-z0-9_]+)` \(nested enum\): (.*)$', line)
        if inline:
            values = [(n, int(v)) for n, v in re.findall(r'`([A-Za-z_][A-Za-z0-9_]*)` = (-?\d+)', inline.group(3))]
            messages[inline.group(1)].enums.append((inline.group(2), values))
            continue
        enum_head = re.match(r'^(?:Nested enum|Nested enums of) `([A-Za-z0-9_.]+)`(?: of `([A-Za-z0-9_]+)`)?', line)
        if enum_head:
            target = enum_head.group(1)
            if enum_head.group(2):
                pending_enum = (enum_head.group(2), target)
            elif line.startswith('Nested enums of'):
                pending_enum = (target, None)
            else:
                owner, ename = target.rsplit('.', 1)
                pending_enum = (owner, ename)
        elif re.match(r'^`[A-Za-z0-9_.]+` \(nested enum', line):
            target = ticked(line)[0]
            owner, ename = target.rsplit('.', 1)
            pending_enum = (owner, ename)


def record_order(sections):
    """Records in file order, nested ones as Outer.Inner right after their outer record."""
    text = '\n'.join(sections['6.101'])
    block = text.split('Records in file order')[1].split('File-level enums')[0]
    order = []
    for line in block.split('\n'):
        m = re.match(r'^\d+\. (.*)$', line)
        if not m:
            continue
        body = re.sub(r'\(Part [^)]*\)', '', m.group(1))
        body = re.sub(r'\(their fields[^)]*\)', '', body)
        for part in re.finditer(r'`([A-Za-z0-9_]+)`(?: \(with nested ([^)]*)\))?', body):
            order.append(part.group(1))
            if part.group(2):
                for inner in ticked(part.group(2)):
                    order.append(part.group(1) + '.' + inner)
    return order


def file_enums(sections):
    enums = []
    for _, header, rows in tables(sections['6.101']):
        if header[:3] == ['enum', 'value', 'number']:
            current = None
            for r in rows:
                if r[0]:
                    current = (r[0].strip('`'), [])
                    enums.append(current)
                current[1].append((r[1].strip('`'), int(r[2])))
    return enums


def id_runs(sections):
    """The ID and RET enums as (name, [(value name, number)])."""
    text = '\n'.join(sections['7.103'])
    result = {}
    for enum, stop in (('ID', 'Enum `RET`'), ('RET', 'Enum `LISTTYPE`')):
        block = text.split('Enum `%s`.' % enum)[1].split(stop)[0]
        values = []
        for m in re.finditer(r'^Run \d+: (\d+)(?: to \d+)? \((\d+) values?\): (.*)$', block, re.M):
            first, count = int(m.group(1)), int(m.group(2))
            names = ticked(m.group(3))
            if len(names) != count:
                raise SystemExit('%s run from %d: %d names for %d values' % (enum, first, len(names), count))
            values += [(n, first + k) for k, n in enumerate(names)]
        result[enum] = values
    listtype = []
    for _, header, rows in tables(text.split('Enum `LISTTYPE`')[1].split('\n')):
        listtype = enum_rows(header, rows)
        break
    result['LISTTYPE'] = listtype
    return result


def resolve_type(raw, package, records, messages):
    t = raw.replace('enum ', '').strip().strip('`').strip().replace('::', '.')
    if t in SCALARS:
        return t
    if t.startswith('out_base.'):
        t = t[len('out_base.'):]
        return t if package == 'out_base' else 'out_base.' + t
    if t in records:
        return t if package == 'out_base' else 'out_base.' + t
    if t in messages or t in ('CurrencyType', 'CreateSeptType'):
        return t
    raise SystemExit('unknown type %r' % raw)


def collect(sections, section_names, known):
    messages = {name: Message(name) for name in known}
    appearance = []
    for s in section_names:
        order = []
        parse_section(sections[s], set(known), messages, order)
        appearance += [(s, n) for n in order]
    return messages, appearance


def message_order(appearance, ids):
    """Provisional: messages in the order they are described, nested ones after their outer message."""
    return [n for _, n in appearance]


def check_message(msg):
    if msg.no_fields and msg.fields:
        raise SystemExit('%s: both a table and no fields' % msg.name)
    if not msg.no_fields and not msg.seen_table:
        raise SystemExit('%s: no fields found' % msg.name)
    numbers = [f[3] for f in msg.fields]
    names = [f[2] for f in msg.fields]
    if len(set(numbers)) != len(numbers) or len(set(names)) != len(names):
        raise SystemExit('%s: repeated field number or name' % msg.name)
    for label, _, name, _ in msg.fields:
        if label not in LABELS or not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name):
            raise SystemExit('%s: bad field %s %s' % (msg.name, label, name))


def emit_enum(name, values, indent):
    pad = '  ' * indent
    lines = [pad + 'enum %s {' % name]
    lines += [pad + '  %s = %d;' % v for v in values]
    lines.append(pad + '}')
    return lines


def emit_message(msg, nested, package, records, messages, indent=0):
    pad = '  ' * indent
    lines = [pad + 'message %s {' % msg.name.split('.')[-1]]
    for label, ftype, name, number in msg.fields:
        t = resolve_type(ftype, package, records, messages)
        lines.append(pad + '  %s %s %s = %d;' % (label, t, name, number))
    for inner in nested:
        lines += emit_message(inner, [], package, records, messages, indent + 1)
    for ename, values in msg.enums:
        lines += emit_enum(ename, values, indent + 1)
    lines.append(pad + '}')
    return lines


def emit_file(path, package, imports, order, messages, records, enums_first, enums_last):
    lines = ['// Generated by tools/schema/extract_schema.py; reviewed by hand.',
             'syntax = "proto2";', '', 'package %s;' % package, '']
    lines += ['import "%s";' % i for i in imports]
    if imports:
        lines.append('')
    for name, values in enums_first:
        lines += emit_enum(name, values, 0) + ['']
    for name in order:
        if '.' in name:
            continue
        nested = [messages[n] for n in order if n.startswith(name + '.')]
        lines += emit_message(messages[name], nested, package, records, messages) + ['']
    for name, values in enums_last:
        lines += emit_enum(name, values, 0) + ['']
    Path(path).write_text('\n'.join(lines).rstrip('\n') + '\n')


def main():
    notes, out = sys.argv[1], Path(sys.argv[2])
    sections = load_sections(notes)
    rorder = record_order(sections)
    records, _ = collect(sections, RECORD_SECTIONS, rorder)
    for r in records.values():
        check_message(r)
    enums = id_runs(sections)
    top = [n[3:] for n, _ in enums['ID'] if n[3:] not in MESSAGELESS_IDS]
    known = top + [m + '.AwardUnit' for m in NESTED_AWARD_UNITS]
    msgs, appearance = collect(sections, MESSAGE_SECTIONS, known)
    for m in msgs.values():
        check_message(m)
    order = message_order(appearance, enums['ID'])
    out.mkdir(parents=True, exist_ok=True)
    emit_file(out / 'out_base.proto', 'out_base', [], rorder, records, records, [],
              file_enums(sections))
    emit_file(out / 'brel.proto', 'brel', ['out_base.proto'], order, msgs, records,
              [('RET', enums['RET']), ('ID', enums['ID']), ('LISTTYPE', enums['LISTTYPE'])], [])


if __name__ == '__main__':
    main()
