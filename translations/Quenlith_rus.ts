<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Form</name>
    <message>
        <source>Equation type</source>
        <translation>Тип уравнения</translation>
    </message>
    <message>
        <source>y&apos; = -y</source>
        <translation>y&apos; = -y</translation>
    </message>
    <message>
        <source>y&apos; = y</source>
        <translation>y&apos; = y</translation>
    </message>
    <message>
        <source>y&apos; = iy</source>
        <translation>y&apos; = iy</translation>
    </message>
    <message>
        <source>Integration time</source>
        <translation>Время интегрирования</translation>
    </message>
    <message>
        <source>T = </source>
        <translation>T = </translation>
    </message>
    <message>
        <source>Integration points</source>
        <translation>Число шагов</translation>
    </message>
    <message>
        <source>NT = </source>
        <translation>NT = </translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Шаг интегрирования</translation>
    </message>
    <message>
        <source>∆t = </source>
        <translation>∆t = </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>Эйлер</translation>
    </message>
    <message>
        <source>Leapfrog</source>
        <translation>Чехарда</translation>
    </message>
    <message>
        <source>Two-step</source>
        <translation>Двухшаговый</translation>
    </message>
    <message>
        <source>Runge-Kutta</source>
        <translation>Рунге–Кутта</translation>
    </message>
    <message>
        <source>Local error</source>
        <translation>Локальная погрешность</translation>
    </message>
    <message>
        <source>Global error</source>
        <translation>Глобальная погрешность</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
</context>
</TS>
