<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CompareWindow</name>
    <message>
        <source>Two grids: add the coarser grid&apos;s curves, dashed and lighter</source>
        <translation>Две сетки: добавить кривые более грубой сетки, пунктиром и светлее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>computing…</source>
        <translation>вычисляется…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Pulse form</source>
        <translation>Форма импульса</translation>
    </message>
    <message>
        <source>Gauss</source>
        <translation>Гаусс</translation>
    </message>
    <message>
        <source>SuperGauss</source>
        <translation>Супергаусс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Ступенька</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер области</translation>
    </message>
    <message>
        <source> L = </source>
        <translation> L = </translation>
    </message>
    <message>
        <source>Integration time</source>
        <translation>Время интегрирования</translation>
    </message>
    <message>
        <source> T = </source>
        <translation> T = </translation>
    </message>
    <message>
        <source>Number of spatial points</source>
        <translation>Число узлов по пространству</translation>
    </message>
    <message>
        <source>NX = </source>
        <translation>NX = </translation>
    </message>
    <message>
        <source>Number of temporal points</source>
        <translation>Число шагов по времени</translation>
    </message>
    <message>
        <source>NT = </source>
        <translation>NT = </translation>
    </message>
    <message>
        <source>Spatial step</source>
        <translation>Шаг по пространству</translation>
    </message>
    <message>
        <source>dx = </source>
        <translation>dx = </translation>
    </message>
    <message>
        <source>Time step</source>
        <translation>Шаг по времени</translation>
    </message>
    <message>
        <source>dt = </source>
        <translation>dt = </translation>
    </message>
    <message>
        <source>CFL number</source>
        <translation>Число Куранта</translation>
    </message>
    <message>
        <source>α = </source>
        <translation>α = </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Dispersion error</source>
        <translation>Погрешность дисперсии</translation>
    </message>
    <message>
        <source>Dissipation error</source>
        <translation>Погрешность диссипации</translation>
    </message>
    <message>
        <source>Upwind</source>
        <translation>Против потока</translation>
    </message>
    <message>
        <source>Lax-Friedrichs</source>
        <translation>Лакс–Фридрихс</translation>
    </message>
    <message>
        <source>Lax-Wendroff</source>
        <translation>Лакс–Вендрофф</translation>
    </message>
    <message>
        <source>Initial profile</source>
        <translation>Начальный профиль</translation>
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
        <source>CSV data (*.csv)</source>
        <translation>Данные CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Сохранить данные</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Не удалось сохранить файл:
%1

%2</translation>
    </message>
    <message>
        <source>Velmora — advection workbench</source>
        <translation>Velmora — практикум по уравнению переноса</translation>
    </message>
    <message>
        <source>spectrum</source>
        <translation>спектр</translation>
    </message>
    <message>
        <source>α = %1 is a time step longer than the grid allows for some schemes:</source>
        <translation>α = %1: шаг по времени больше, чем допускает сетка, для некоторых схем:</translation>
    </message>
    <message>
        <source>Upwind is stable for 0 ≤ α ≤ 1: a step must not reach past the one point back it reads</source>
        <translation>Схема против потока устойчива при 0 ≤ α ≤ 1: шаг не должен заходить дальше единственной точки позади, которую он читает</translation>
    </message>
    <message>
        <source>Lax-Friedrichs is stable for α ≤ 1: above, |G|² = cos²θ + α² sin²θ exceeds 1</source>
        <translation>Схема Лакса–Фридрихса устойчива при α ≤ 1: выше |G|² = cos²θ + α² sin²θ больше 1</translation>
    </message>
    <message>
        <source>Lax-Wendroff is stable for α ≤ 1: above, the shortest waves grow</source>
        <translation>Схема Лакса–Вендроффа устойчива при α ≤ 1: выше самые короткие волны растут</translation>
    </message>
    <message>
        <source>The high-resolution scheme is TVD for α ≤ 1 (with the Beam-Warming limiter stable to α = 2)</source>
        <translation>Схема высокого разрешения сохраняет TVD при α ≤ 1 (с ограничителем Бима — Уорминга устойчива до α = 2)</translation>
    </message>
    <message>
        <source>Beam-Warming is stable for 0 ≤ α ≤ 2: a step must not reach past the two points back it reads</source>
        <translation>Схема Бима–Уорминга устойчива при 0 ≤ α ≤ 2: шаг не должен заходить дальше двух точек позади, которые он читает</translation>
    </message>
    <message>
        <source>Leapfrog is stable for α ≤ 1: above, the wave of four points grows by α + √(α² − 1) a step</source>
        <translation>Схема «чехарда» устойчива при α ≤ 1: выше волна из четырёх точек растёт в α + √(α² − 1) раз за шаг</translation>
    </message>
    <message>
        <source>t = %1 of %2 · step %3 of %4</source>
        <translation>t = %1 из %2 · шаг %3 из %4</translation>
    </message>
    <message>
        <source>paused — Right steps, Space resumes</source>
        <translation>пауза — → делает шаг, пробел продолжает</translation>
    </message>
    <message>
        <source>finished at t = %1 after %2 steps</source>
        <translation>завершено при t = %1, шагов: %2</translation>
    </message>
    <message>
        <source>stopped at t = %1: the solution left −%2 … %2</source>
        <translation>остановлено при t = %1: |u| &gt; %2</translation>
    </message>
    <message>
        <source>(α &gt; %1: unstable)</source>
        <translation>(α &gt; %1: неустойчиво)</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>Minmod</source>
        <translation>Minmod</translation>
    </message>
    <message>
        <source>Superbee</source>
        <translation>Superbee</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>van Leer</source>
        <translation>Ван Лир</translation>
    </message>
    <message>
        <source>Beam-Warming</source>
        <translation>Бим–Уорминг</translation>
    </message>
    <message>
        <source>Fromm</source>
        <translation>Фромм</translation>
    </message>
    <message>
        <source>Upwind (φ = 0)</source>
        <translation>Против потока (φ = 0)</translation>
    </message>
    <message>
        <source>Lax-Wendroff (φ = 1)</source>
        <translation>Лакс–Вендрофф (φ = 1)</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Ограничитель</translation>
    </message>
    <message>
        <source>Total variation</source>
        <translation>Полная вариация</translation>
    </message>
    <message>
        <source>Save window image…</source>
        <translation>Сохранить изображение окна…</translation>
    </message>
    <message>
        <source>Save data…</source>
        <translation>Сохранить данные…</translation>
    </message>
    <message>
        <source>Pulse form: gauss, super-gauss, rectangle, step or wave-packet (with --packet-wave-number).</source>
        <translation>Форма импульса: gauss, super-gauss, rectangle, step или wave-packet (волновой пакет, с --packet-wave-number).</translation>
    </message>
    <message>
        <source>Grid intervals NX: a power of two from 1 to 128.</source>
        <translation>Число интервалов сетки NX: степень двойки от 1 до 128.</translation>
    </message>
    <message>
        <source>Time steps NT, from 10 to 100.</source>
        <translation>Число шагов по времени NT, от 10 до 100.</translation>
    </message>
    <message>
        <source>Limiter of the high-resolution scheme.</source>
        <translation>Ограничитель схемы высокого разрешения.</translation>
    </message>
    <message>
        <source>Draw the exact solution with the run.</source>
        <translation>Рисовать точное решение вместе с расчётом.</translation>
    </message>
    <message>
        <source>Make the whole run first.</source>
        <translation>Сначала выполнить весь расчёт.</translation>
    </message>
    <message>
        <source>Without --save the window opens with the settings given; with --save the chart is saved and no window opens.</source>
        <translation>Без --save окно открывается с заданными настройками; с --save график сохраняется, а окно не открывается.</translation>
    </message>
    <message>
        <source>The chart to save: %1.</source>
        <translation>Сохраняемый график: %1.</translation>
    </message>
    <message>
        <source>Save the chart to FILE (PNG, SVG or CSV by the extension) and exit.</source>
        <translation>Сохранить график в FILE (PNG, SVG или CSV по расширению) и выйти.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>лишний аргумент &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--save needs --chart (%1)</source>
        <translation>для --save нужен --chart (%1)</translation>
    </message>
    <message>
        <source>--save takes a file name ending in .png, .svg or .csv, not &quot;%1&quot;</source>
        <translation>--save принимает имя файла с расширением .png, .svg или .csv, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1: this version has no such setting</source>
        <translation>--%1: в этой версии нет такой настройки</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;</source>
        <translation>--%1 принимает %2, а не &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--chart takes %1, not &quot;%2&quot;</source>
        <translation>--chart принимает %1, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--chart window is saved as a picture, .png or .svg</source>
        <translation>--chart window сохраняется только как изображение, .png или .svg</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Exact solution</source>
        <translation>Точное решение</translation>
    </message>
    <message>
        <source>Order of accuracy</source>
        <translation>Порядок точности</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>L1 error</source>
        <translation>Ошибка в L1</translation>
    </message>
    <message>
        <source>L1 error at t = %1: %2</source>
        <translation>Погрешность в L1 при t = %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unstable</source>
        <translation>неустойчива</translation>
    </message>
    <message>
        <source>showing the window needs a display (DISPLAY or WAYLAND_DISPLAY); give --chart and --save FILE to save a figure without one</source>
        <translation>для показа окна нужен дисплей (DISPLAY или WAYLAND_DISPLAY); чтобы сохранить рисунок без него, укажите --chart и --save ФАЙЛ</translation>
    </message>
    <message>
        <source>%1: no run yet with these settings</source>
        <translation>%1: с этими параметрами ещё не запускалась</translation>
    </message>
    <message>
        <source>%1, grids still too coarse for the order to show</source>
        <translation>%1, сетки ещё слишком грубые, чтобы порядок проявился</translation>
    </message>
    <message>
        <source>exact to round-off</source>
        <translation>точна до ошибок округления</translation>
    </message>
    <message>
        <source>not converging</source>
        <translation>не сходится</translation>
    </message>
    <message>
        <source>error as large as the solution</source>
        <translation>ошибка порядка самого решения</translation>
    </message>
    <message>
        <source>not yet in the asymptotic range</source>
        <translation>ещё не в асимптотической области</translation>
    </message>
    <message>
        <source>spectrum of the pulse</source>
        <translation>спектр импульса</translation>
    </message>
    <message>
        <source>current grid</source>
        <translation>текущая сетка</translation>
    </message>
    <message>
        <source>Fixed ranges</source>
        <translation>Фиксированные пределы</translation>
    </message>
    <message>
        <source>Fit to data</source>
        <translation>Пределы по данным</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Исходный масштаб</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save chart image…</source>
        <translation>Сохранить изображение графика…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Ranges of every chart fitted to what it draws; off: the fixed ranges</source>
        <translation>Пределы каждого графика по его данным; выключено: фиксированные пределы</translation>
    </message>
    <message>
        <source>Axis labels on all charts</source>
        <translation>Подписи осей на всех графиках</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Guide of experiments</source>
        <translation>Руководство по опытам</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The guide of experiments is not installed.</source>
        <translation>Руководство по опытам не установлено.</translation>
    </message>
    <message>
        <source>No browser could open the guide of experiments:
%1</source>
        <translation>Ни один браузер не смог открыть руководство по опытам:
%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Точное</translation>
    </message>
    <message>
        <source>TVD region</source>
        <translation>Область TVD</translation>
    </message>
    <message>
        <source>Second-order TVD region</source>
        <translation>Область TVD второго порядка</translation>
    </message>
    <message>
        <source>(θ, φ) of the last step</source>
        <translation>(θ, φ) последнего шага</translation>
    </message>
    <message>
        <source>Colour-blind-safe colours</source>
        <translation>Цвета для дальтоников</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>t = %1</source>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Draw the schemes in colours told apart under colour blindness.</source>
        <translation>Рисовать схемы цветами, различимыми при дальтонизме.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it under its terms. It comes with no warranty.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или более поздней: её можно распространять и изменять на условиях этой лицензии. Никаких гарантий не предоставляется.</translation>
    </message>
    <message>
        <source>%1, t = %2</source>
        <translation>%1, t = %2</translation>
    </message>
    <message>
        <source>Open with the settings of the setup FILE (File &gt; Save setup…); options given beside it change them further.</source>
        <translation>Открыть с настройками из файла установки FILE (Файл &gt; Сохранить установку…); параметры рядом с ним меняют их дальше.</translation>
    </message>
    <message>
        <source>Setups (*.setup);;All files (*)</source>
        <translation>Установки (*.setup);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Сохранение установки</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Открытие установки</translation>
    </message>
    <message>
        <source>Open setup…</source>
        <translation>Открыть установку…</translation>
    </message>
    <message>
        <source>Save setup…</source>
        <translation>Сохранить установку…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Copy setup as command line</source>
        <translation>Копировать установку как командную строку</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить к исходным</translation>
    </message>
    <message>
        <source>%1 was not opened, nothing changed:
%2</source>
        <translation>%1 не открыт, ничего не изменилось:
%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>A run is going: its settings stay as they are until it ends.</source>
        <translation>Идёт расчёт: его настройки не меняются, пока он не закончится.</translation>
    </message>
    <message>
        <source>%1 takes a power of two from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает степень двойки от %2 до %3, а не &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает целое число от %2 до %3, а не &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 принимает %2, а не &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 takes yes or no, not &quot;%2&quot;</source>
        <translation>%1 принимает yes или no, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>not a %1 setup: larger than %2 KB</source>
        <translation>не установка %1: больше %2 КБ</translation>
    </message>
    <message>
        <source>not a %1 setup: not text</source>
        <translation>не установка %1: не текст</translation>
    </message>
    <message>
        <source>not a %1 setup: it must begin with &quot;# %1 … setup&quot;</source>
        <translation>не установка %1: она должна начинаться с &quot;# %1 … setup&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;name = value&quot;</source>
        <translation>&quot;%1&quot; — не &quot;имя = значение&quot;</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>неизвестная настройка &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Held ends</source>
        <translation>Закреплённые концы</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Периодическая</translation>
    </message>
    <message>
        <source>Ends of the domain: held or periodic.</source>
        <translation>Концы области: held (закреплённые) или periodic (периодическая).</translation>
    </message>
    <message>
        <source>%1 is set twice</source>
        <translation>%1 задана дважды</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, or that and a second one from %4 to %5 after a comma, with at most %6 decimals, not &quot;%7&quot;</source>
        <translation>%1 принимает число от %2 до %3 или его и через запятую второе от %4 до %5, не более %6 знаков после точки, а не &quot;%7&quot;</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>Выброс вверх</translation>
    </message>
    <message>
        <source>Undershoot</source>
        <translation>Выброс вниз</translation>
    </message>
    <message>
        <source>Run stopped at t</source>
        <translation>Расчёт остановлен при t</translation>
    </message>
    <message>
        <source>Final solutions at t = %1</source>
        <translation>Решения в конце расчёта, t = %1</translation>
    </message>
    <message>
        <source>%1, %2 intervals</source>
        <translation>%1, интервалов: %2</translation>
    </message>
    <message>
        <source>%1, left the band</source>
        <translation>%1, вышло за полосу</translation>
    </message>
    <message>
        <source>Compare schemes</source>
        <translation>Сравнить схемы</translation>
    </message>
    <message>
        <source>Every scheme&apos;s final solution in one picture (Ctrl+K)</source>
        <translation>Конечные решения всех схем на одном графике (Ctrl+K)</translation>
    </message>
    <message>
        <source>Leapfrog</source>
        <translation>Чехарда</translation>
    </message>
    <message>
        <source>Scheme (its tab): %1.</source>
        <translation>Схема (её вкладка): %1.</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3 with at most %4 decimals, not &quot;%5&quot;</source>
        <translation>%1 принимает число от %2 до %3, не более %4 знаков после точки, а не &quot;%5&quot;</translation>
    </message>
    <message>
        <source>Wave packet</source>
        <translation>Волновой пакет</translation>
    </message>
    <message>
        <source>κ₀ = </source>
        <translation>κ₀ = </translation>
    </message>
    <message>
        <source>Wave number κ₀ of the wave packet in units of ϰ_N (0.5: two points per wavelength)</source>
        <translation>Волновое число κ₀ волнового пакета в единицах ϰ_N (0.5: две точки на длину волны)</translation>
    </message>
    <message>
        <source>x = 2.5 + group speed · t</source>
        <translation>x = 2.5 + групповая скорость · t</translation>
    </message>
    <message>
        <source>κ₀ = %1: the scheme is not linear, no single speed exists</source>
        <translation>κ₀ = %1: схема нелинейна, единой скорости нет</translation>
    </message>
    <message>
        <source>κ₀ = %1: phase speed %2, group speed %3 (exact 1)</source>
        <translation>κ₀ = %1: фазовая скорость %2, групповая %3 (точная 1)</translation>
    </message>
    <message>
        <source>κ₀ = %1: unstable at α = %2 &gt; %3, the run blows up; no speed</source>
        <translation>κ₀ = %1: неустойчиво при α = %2 &gt; %3, решение неограниченно растёт; скорости нет</translation>
    </message>
    <message>
        <source>Wave number κ₀ of the wave packet (with --pulse wave-packet), in units of ϰ_N: from 0.025 to 0.45, three decimals.</source>
        <translation>Волновое число κ₀ волнового пакета (с --pulse wave-packet) в единицах ϰ_N: от 0.025 до 0.45, три знака после точки.</translation>
    </message>
    <message>
        <source>* grids still too coarse for the order to show</source>
        <translation>* сетки ещё грубы, порядок не проявился</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an invisible byte-order mark (U+FEFF); type it again</source>
        <translation>«%1» содержит невидимую метку порядка байтов (U+FEFF); наберите его заново</translation>
    </message>
    <message>
        <source>--%1 is taken with --%2 %3 only</source>
        <translation>--%1 принимается только вместе с --%2 %3</translation>
    </message>
    <message>
        <source>not a %1 setup: not a regular file</source>
        <translation>не установка %1: не обычный файл</translation>
    </message>
</context>
</TS>
