REM PRINT USING: every format character with a few values each, the
REM format reused for further items, literal text around the fields, % for
REM a number too wide for its field, and PRINT #n, USING.
REM expect:  0.78
REM expect: 10.20    5.30   66.79    0.23   
REM expect: -68.95    +2.40   +55.60    -0.90   
REM expect: 68.95-   22.45     7.01-   
REM expect: *12.4   *-0.9   765.1   
REM expect:  $456.78
REM expect: ***$2.34
REM expect: 1,234.50
REM expect: $12,345.68
REM expect:  2.35E+02
REM expect: .8889E+06-
REM expect: +.12E+03
REM expect: -1.23E-04
REM expect: !12.34!
REM expect: %111.22
REM expect: %1.00
REM expect: %-12
REM expect: -0.50
REM expect: %1,234,567
REM expect:   3
REM expect:  1  2  3 
REM expect: Total:  12.50 USD
REM expect: LO
REM expect: LOOKOUT 
REM expect: LOOK OUT  !!   
REM expect:    0.25   0.25   0.26   0.28   0.28
REM expect: Cost: $ 12 and Bob
REM expect: -.50|  5|
REM expect: 12.50 kg
REM expect: x=  7.0
PRINT USING "##.##"; .78
PRINT USING "##.##   "; 10.2; 5.3; 66.789; .234
PRINT USING "+##.##   "; -68.95; 2.4; 55.6; -.9
PRINT USING "##.##-   "; -68.95; 22.449; -7.01
PRINT USING "**#.#   "; 12.39; -0.9; 765.1
PRINT USING "$$###.##"; 456.78
PRINT USING "**$##.##"; 2.34
PRINT USING "####,.##"; 1234.5
PRINT USING "$$#,###.##"; 12345.678
PRINT USING "##.##^^^^"; 234.56
PRINT USING ".####^^^^-"; -888888
PRINT USING "+.##^^^^"; 123
PRINT USING "##.##^^^^"; -.000123
PRINT USING "_!##.##_!"; 12.34
PRINT USING "##.##"; 111.22
PRINT USING ".##"; .999
PRINT USING "##"; -12
PRINT USING "##.##"; -.5
PRINT USING "#,###"; 1234567
PRINT USING "###"; 2.5
PRINT USING "## "; 1; 2; 3
PRINT USING "Total: ###.## USD"; 12.5
PRINT USING "!"; "LOOK"; "OUT"
PRINT USING "\  \"; "LOOK"; "OUT"
PRINT USING "\   \"; "LOOK"; "OUT"; "!!"
PRINT USING " ###.##"; .245; .255; .265; .275; .285
F$ = "Cost: $### and &"
N$ = "Bob"
PRINT USING F$; 12; N$
PRINT USING "#.##|"; -.5;
PRINT USING "###|"; 5
OPEN "using.txt" FOR OUTPUT AS #1
PRINT #1, USING "##.## kg"; 12.5
CLOSE #1
OPEN "using.txt" FOR INPUT AS #1
LINE INPUT #1, L$
CLOSE #1
PRINT L$
X% = 7
PRINT USING "x=###.#"; X%
