#!/usr/bin/env python3
# Counts the includes that point up the layers: model/ and elements/ (the
# chart and what it owns), files/, editing/, view/, app/. Prints each rule
# with the files that break it and exits 1 while any does.
# Usage: tools/layercheck.py [source root]
import os,re,sys
root=sys.argv[1] if len(sys.argv)>1 else '.'
layers=['model','elements','files','editing','view','app']
inc=re.compile(r'^\s*#\s*include\s+"([^"]+)"')
files={}
for d in layers:
    for dp,_,fs in os.walk(os.path.join(root,d)):
        for f in fs:
            if f.endswith(('.h','.cpp')):
                p=os.path.join(dp,f); rel=os.path.relpath(p,root)
                files[rel]=[]
                for line in open(p,errors='replace'):
                    m=inc.match(line)
                    if m: files[rel].append(m.group(1))
def folder_of(incl, src):
    # includes are relative to the source root or the file's folder
    if '/' in incl: return incl.split('/')[0]
    return os.path.dirname(src)
rules=[
 ("nothing outside app/ includes app/", lambda s,t: s!='app' and t=='app'),
 ("model/, elements/, files/ include nothing from view/ or editing/", lambda s,t: s in('model','elements','files') and t in('view','editing')),
 ("editing/ includes nothing from view/", lambda s,t: s=='editing' and t=='view'),
 ("model/ and elements/ include nothing from files/", lambda s,t: s in('model','elements') and t=='files'),
]
broken=0
for name,r in rules:
    bad={}
    for src,incs in files.items():
        s=src.split('/')[0]
        for i in incs:
            t=folder_of(i,src)
            if t in layers and r(s,t): bad.setdefault(src,[]).append(i)
    broken += len(bad)
    print(f"{len(bad):3d}  {name}")
    for k in sorted(bad): print("      ",k,":",", ".join(bad[k]))
sys.exit(1 if broken else 0)
