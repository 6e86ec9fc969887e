rem DEF FN of several lines in free form through tarn: def, exit def and
rem end def in any case, names written as they were first typed.
REM options: -b
REM expect:  10  0  4 
REM expect: hello!!
REM expect:  3 
def fnclamp%(v%,lo%,hi%)
  if v%<lo% then fnclamp%=lo%:exit def
  if v%>hi% then FNCLAMP%=hi%:Exit Def
  fnClamp%=v%
End Def
print fnclamp%(15,0,10);fnclamp%(-3,0,10);fnclamp%(4,0,10)
count=0
def fnshout$(s$,n%)
  count=count+1
  r$=s$
  for i%=1 to n%:r$=r$+"!":next i%
  fnshout$=r$
end def
print fnshout$("hello",2)
x=fnshout$("a",1)<>"":PRINT Count+1
end
