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
    <message>
        <source>Space pauses and resumes a run; → advances one step while paused.</source>
        <translation>Пробел приостанавливает и возобновляет расчёт; → на паузе делает один шаг.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>The drawing could not be completed.</source>
        <translation>Не удалось завершить рисунок.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>The image could not be saved to
%1

%2</source>
        <translation>Не удалось сохранить изображение в файл
%1

%2</translation>
    </message>
    <message>
        <source>Stability regions</source>
        <translation>Области устойчивости</translation>
    </message>
    <message>
        <source>Re z</source>
        <translation>Re z</translation>
    </message>
    <message>
        <source>Im z</source>
        <translation>Im z</translation>
    </message>
    <message>
        <source>Order of accuracy</source>
        <translation>Порядок точности</translation>
    </message>
    <message>
        <source>∆t</source>
        <translation>∆t</translation>
    </message>
    <message>
        <source>z = λ∆t = %1, outside the map: marked at its edge</source>
        <translation>z = λ∆t = %1, вне карты: отмечено на её краю</translation>
    </message>
    <message>
        <source>z = λ∆t = %1</source>
        <translation>z = λ∆t = %1</translation>
    </message>
    <message>
        <source>%1: max |ζ| = %2 &gt; 1, grows</source>
        <translation>%1: max |ζ| = %2 &gt; 1, растёт</translation>
    </message>
    <message>
        <source>%1: max |ζ| = %2</source>
        <translation>%1: max |ζ| = %2</translation>
    </message>
    <message>
        <source>%1: |R(z)| = %2 &gt; 1, grows</source>
        <translation>%1: |R(z)| = %2 &gt; 1, растёт</translation>
    </message>
    <message>
        <source>%1: |R(z)| = %2</source>
        <translation>%1: |R(z)| = %2</translation>
    </message>
    <message>
        <source>%1: observed order %2</source>
        <translation>%1: наблюдаемый порядок %2</translation>
    </message>
</context>
</TS>
